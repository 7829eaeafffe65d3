#include "core/text/cp932.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(Cp932, RoundTripsWhatTheCodePageHolds) {
  for (const Text& text :
       {Text(U"東京都港区１－２"), Text(U"①髙～＼"), Text(U"ｱｲｳ ABC"), Text(U"")})
    EXPECT_EQ(DecodeCp932(EncodeCp932(text)), text) << ToUtf8(text);
}

TEST(Cp932, EncodesKnownBytes) {
  EXPECT_EQ(EncodeCp932(U"あ"), "\x82\xA0");
  EXPECT_EQ(EncodeCp932(U"ｱ"), "\xB1");
  EXPECT_EQ(EncodeCp932(U"①"), "\x87\x40");
  EXPECT_EQ(EncodeCp932(U"～"), "\x81\x60");
}

TEST(Cp932, WritesWhatItCannotHoldAsQuestionMark) {
  EXPECT_EQ(EncodeCp932(U"a😀bé"), "a?b?");
  EXPECT_FALSE(Cp932CanHold(U'é'));
  EXPECT_TRUE(Cp932CanHold(U'髙'));
}

TEST(Cp932, BadBytesNeverStopTheRead) {
  // A lone lead byte, an invalid trail byte, and a lead byte cut off at the end.
  EXPECT_EQ(DecodeCp932("a\x82 b"), U"a\uFFFD b");
  EXPECT_EQ(DecodeCp932("\x82\xA0\xFF\x82\xA0"), U"あ\uFFFDあ");
  EXPECT_EQ(DecodeCp932("x\x82"), U"x\uFFFD");
}

}  // namespace
}  // namespace pk
