#include "core/text/full_width.h"

#include <gtest/gtest.h>

#include "core/text/numerals.h"

namespace pk {
namespace {

TEST(ToFullWidth, ConvertsNarrowCharactersToTheirWideForms) {
  const struct {
    Text in, out;
  } cases[] = {
      {U"Abc 123-4", U"Ａｂｃ　１２３－４"},
      {U"!~\\", U"！～＼"},
      {U"?", U"？"},                   // a typed "?" is kept as a wide one
      {U"ｶﾞｷﾞﾊﾟﾋﾟｳﾞ", U"ガギパピヴ"},  // voiced marks join their letter
      {U"ｱﾞ", U"ア゛"},                // a letter that takes no mark keeps it apart
      {U"ｰ｡｢｣", U"ー。「」"},
      {U"東京都①髙", U"東京都①髙"},  // wide text stays as it is
      {U"😀é", U"??"},                // what the code page cannot hold is lost as "?"
      {U"", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToFullWidth(c.in), c.out) << ToUtf8(c.in);
}

TEST(StripDashes, LeavesOnlyWhatGoesIntoTheBoxes) {
  EXPECT_EQ(StripDashes(U"123-4567"), U"１２３４５６７");
  EXPECT_EQ(StripDashes(U"123ー45―67"), U"１２３４５６７");
  EXPECT_EQ(StripDashes(U"12‐3"), U"１２‐３");  // the hyphen U+2010 stays
  EXPECT_EQ(StripDashes(U"〒1234567"), U"〒１２３４５６７");
}

TEST(ApplyNumeralTable, TurnsDigitsAndDashesFromTheStartPosition) {
  const struct {
    Text in;
    const NumeralTable* table;
    int p0;
    Text out;
  } cases[] = {
      {U"１－２―３‐４", &AddressNumeralTable, 1, U"一ー二ー三ー四"},
      {U"１－２", &AddressNumeralTable, kDashRowsStart, U"１ー２"},
      {U"３?５", &AddressNumeralTable, 1, U"三－五"},
      {U"３?５", &KanjiNumeralTable, 1, U"三?五"},
      {U"０９", &KanjiNumeralTable, 1, U"〇九"},
      {U"abc", &KanjiNumeralTable, 1, U"abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplyNumeralTable(c.in, *c.table, c.p0), c.out) << ToUtf8(c.in);
}

TEST(ApplyNumeralTable, AddressTableEndsInTheFullWidthDash) {
  // The dash the "?" row produces is not turned again: the rows run in ascending order.
  EXPECT_EQ(ApplyNumeralTable(U"?", AddressNumeralTable, 1), U"－");
}

}  // namespace
}  // namespace pk
