#include "core/text/text.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(Text, Utf8RoundTrip) {
  const Text text = U"官製はがき　ｶﾞ①髙～A";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

}  // namespace
}  // namespace pk
