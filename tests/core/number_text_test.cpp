#include "core/number_text.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(LeadingNumber, TakesTheNumberAtTheStartOfTheText) {
  const struct {
    Text text;
    double value;
  } cases[] = {
      {U"3mm", 3},    {U" 255 ", 255}, {U"-2.5", -2.5}, {U"+2", 2},   {U"1.50", 1.5},
      {U"abc", 0},    {U"", 0},        {U"-", 0},       {U".5", 0.5}, {U"1,5", 1},
      {U"1e2x", 100}, {U"1e", 1},      {U"1e999", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << ToUtf8(c.text);
}

TEST(NumberForms, PlainAndPrinted) {
  EXPECT_EQ(PlainNumber(0), U"0");
  EXPECT_EQ(PlainNumber(1.5), U"1.5");
  EXPECT_EQ(PlainNumber(-2), U"-2");
  EXPECT_EQ(PlainNumber(-0.0), U"0");
  EXPECT_EQ(PrintedNumber(255), U" 255 ");
  EXPECT_EQ(PrintedNumber(0), U" 0 ");
  EXPECT_EQ(PrintedNumber(-2.5), U"-2.5 ");
}

}  // namespace
}  // namespace pk
