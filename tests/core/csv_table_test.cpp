#include "core/csv_table.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(CsvTable, ReadsFieldsAsRfc4180WritesThem) {
  const auto parsed = ParseCsv(
      U"a,b,c\r\n"
      U"\"1,2\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n"
      U"\n"
      U",,\n"
      U"x\"y,last");
  ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed));
  const auto& rows = std::get<std::vector<CsvRow>>(parsed);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (CsvRow{U"a", U"b", U"c"}));
  EXPECT_EQ(rows[1], (CsvRow{U"1,2", U"say \"hi\"", U"two\r\nlines"}));
  EXPECT_EQ(rows[2], (CsvRow{U"", U"", U""}));
  EXPECT_EQ(rows[3], (CsvRow{U"x\"y", U"last"}));
}

TEST(CsvTable, AnUnclosedQuoteNamesTheLineWhereItOpened) {
  const auto parsed = ParseCsv(U"a,b\nc,d\n\"e,f\ng,h\n");
  ASSERT_TRUE(std::holds_alternative<CsvUnclosedQuote>(parsed));
  EXPECT_EQ(std::get<CsvUnclosedQuote>(parsed).line, 3u);
}

TEST(CsvTable, RecordsReadBackAsTheyWereWritten) {
  const CsvRow row{U"plain", U"with,comma", U"with \"quote\"", U"two\r\nlines", U""};
  const auto parsed = ParseCsv(CsvRecord(row));
  ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed));
  EXPECT_EQ(std::get<std::vector<CsvRow>>(parsed), std::vector<CsvRow>{row});
}

}  // namespace
}  // namespace pk
