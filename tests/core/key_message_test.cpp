#include "core/card/key_message.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(KeyMessage, ReadsKeyCodeAndShiftStateAsLeadingNumbers) {
  const struct {
    Text text;
    int keyCode;
    int shift;
  } cases[] = {
      {U"120_1", 120, 1},
      {Text(U"120_1") + U'\0', 120, 1},  // the zero byte the companions count in
      {U"123_1", 123, 1},
      {U"123.6_0.5", 124, 1},  // rounded: 0.5 rounds away from zero
      {U"_", 0, 0},
      {U"abc_x", 0, 0},
      {U"120_1_4", 120, 1},  // split at the first "_"
      {U"1e400_1", 0, 1},    // no whole number fits
  };
  for (const auto& c : cases) {
    const auto message = ParseKeyMessage(c.text);
    ASSERT_TRUE(message) << ToUtf8(c.text);
    EXPECT_EQ(message->keyCode, c.keyCode) << ToUtf8(c.text);
    EXPECT_EQ(message->shift, c.shift) << ToUtf8(c.text);
  }
}

TEST(KeyMessage, ATextWithoutUnderscoreIsNoKeyMessage) {
  for (const TextView text : {U"SEND", U"", U"1201", U"１２０＿１"})
    EXPECT_FALSE(ParseKeyMessage(text)) << ToUtf8(text);
}

}  // namespace
}  // namespace pk
