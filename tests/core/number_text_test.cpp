/*
 * Tests the conversions between stored text and numbers. LeadingNumber reads a number from the
 * start of a text. WholeNumber rounds an optional double and accepts it only inside a closed
 * range. PlainNumber and PrintedNumber write numbers back as text.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <limits>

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
  // Leading spaces are skipped, and reading stops at the first character that cannot continue a
  // number, so "1,5" gives 1 and "1e" gives 1. A value that overflows, such as "1e999", gives 0,
  // as does a text with no number at all.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << ToUtf8(c.text);
}

TEST(WholeNumber, RoundsHalvesToEvenAndTakesOnlyWhatLiesInTheRange) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::optional<double> stored;
    long long low;
    long long high;
    std::optional<long long> whole;
  } cases[] = {
      {2, 0, 3, 2},
      {2.5, 0, 3, 2},
      {3.5, 0, 3, std::nullopt},
      {1.5, 0, 3, 2},
      {-0.4, 0, 3, 0},
      {-0.6, 0, 3, std::nullopt},
      {2.6, 0, 3, 3},
      {std::nullopt, 0, 3, std::nullopt},
      {kNaN, 0, 3, std::nullopt},
      {1e300, -999999999, 999999999, std::nullopt},
      {-999999999.4, -999999999, 999999999, -999999999},
      {255.5, 0, 255, std::nullopt},
  };
  // Halves round to even (2.5 to 2, 1.5 to 2) before the range check. So -0.4 rounds to 0 and
  // fits, while 3.5 rounds to 4 and falls outside 0..3. nullopt and NaN both give nullopt.
  for (const auto& c : cases)
    EXPECT_EQ(WholeNumber(c.stored, c.low, c.high), c.whole)
        << (c.stored ? *c.stored : -1) << " in " << c.low << ".." << c.high;
}

TEST(NumberForms, PlainAndPrinted) {
  EXPECT_EQ(PlainNumber(0), U"0");
  EXPECT_EQ(PlainNumber(1.5), U"1.5");
  EXPECT_EQ(PlainNumber(-2), U"-2");
  EXPECT_EQ(PlainNumber(-0.0), U"0");
  // Never an exponent: the shortest plain decimal text that reads back as the same number.
  EXPECT_EQ(PlainNumber(12345678), U"12345678");
  EXPECT_EQ(PlainNumber(0.1), U"0.1");
  EXPECT_EQ(PlainNumber(1e-7), U"0.0000001");
  EXPECT_EQ(PlainNumber(-123456.789), U"-123456.789");
  EXPECT_EQ(LeadingNumber(PlainNumber(1e300)), 1e300);
  // PrintedNumber puts a space where a minus sign would go for a non-negative number, and always
  // adds one space after.
  EXPECT_EQ(PrintedNumber(255), U" 255 ");
  EXPECT_EQ(PrintedNumber(0), U" 0 ");
  EXPECT_EQ(PrintedNumber(-2.5), U"-2.5 ");
}

}  // namespace
}  // namespace pk
