/*
 * Tests the CSV reader and writer. ParseCsv returns rows, a CsvUnclosedQuote, or a CsvOverBound
 * that names the line where the failing record began. ParseCsvBytes decodes the bytes first and
 * then parses them, and CsvRecord writes a row that ParseCsv reads back unchanged.
 */
#include "core/contacts/csv_table.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(CsvTable, ReadsFieldsAsRfc4180WritesThem) {
  // A quoted field keeps commas, doubled quotes and line breaks. A blank line gives no row, ",,"
  // gives three empty fields, and a quote inside an unquoted field is kept as a plain character.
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

// A lone CR ends a record only where the text has no LF at all; beside LF it is a character.
TEST(CsvTable, LinesEndedByCrAloneAreRecordsInATextWithoutLf) {
  const struct {
    TextView text;
    std::vector<CsvRow> rows;
  } cases[] = {
      {U"a,b\r1,2\r3,4\r", {{U"a", U"b"}, {U"1", U"2"}, {U"3", U"4"}}},
      {U"a,\"x\ry\"\r\r1,2", {{U"a", U"x\ry"}, {U"1", U"2"}}},
      {U"a\rb,c\n1,2\n", {{U"a\rb", U"c"}, {U"1", U"2"}}},
  };
  // In the second case a quoted CR stays in the field, and the empty record from the doubled CR
  // gives no row.
  for (const auto& c : cases) {
    const auto parsed = ParseCsv(c.text);
    ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed));
    EXPECT_EQ(std::get<std::vector<CsvRow>>(parsed), c.rows) << ToUtf8(c.text);
  }
  const auto unclosed = ParseCsv(U"a\rb\r\"c\rd");
  ASSERT_TRUE(std::holds_alternative<CsvUnclosedQuote>(unclosed));
  EXPECT_EQ(std::get<CsvUnclosedQuote>(unclosed).line, 3u);
}

// Reading stops at the first record past a bound and names where it began; the bytes of a file
// read as its decoded text does.
TEST(CsvTable, RecordsPastTheBoundsStopTheReadingAndBytesReadAsText) {
  const CsvBounds bounds{3, 2};
  const struct {
    TextView text;
    bool columns;
    size_t line;
  } cases[] = {
      {U"a,b\n1,2\n3,4\n5,6\n", false, 4},
      {U"a,b\n\"1\n\",2,3\n", true, 2},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseCsv(c.text, bounds);
    ASSERT_TRUE(std::holds_alternative<CsvOverBound>(parsed)) << ToUtf8(c.text);
    EXPECT_EQ(std::get<CsvOverBound>(parsed).columns, c.columns) << ToUtf8(c.text);
    EXPECT_EQ(std::get<CsvOverBound>(parsed).line, c.line) << ToUtf8(c.text);
  }
  EXPECT_TRUE(std::holds_alternative<std::vector<CsvRow>>(ParseCsv(U"a,b\n1,2\n3,4\n", bounds)));

  const Text text = U"氏名,住所\r\n\"山田,太郎\",\"東京\r\n都\"\r\n佐藤,\"\"\"x\"\"\"\r\n";
  // With FromUtf8 as the decoder, the bytes of the text parse to the same result as the text
  // itself.
  EXPECT_EQ(ParseCsvBytes(ToUtf8(text), FromUtf8), ParseCsv(text));
}

TEST(CsvTable, AnUnclosedQuoteNamesTheLineWhereItOpened) {
  const auto parsed = ParseCsv(U"a,b\nc,d\n\"e,f\ng,h\n");
  ASSERT_TRUE(std::holds_alternative<CsvUnclosedQuote>(parsed));
  EXPECT_EQ(std::get<CsvUnclosedQuote>(parsed).line, 3u);
}

TEST(CsvTable, RecordsReadBackAsTheyWereWritten) {
  const CsvRow row{U"plain", U"with,comma", U"with \"quote\"", U"two\r\nlines", U""};
  // CsvRecord quotes the fields that need it, so the reader returns all five fields, the trailing
  // empty one included.
  const auto parsed = ParseCsv(CsvRecord(row));
  ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed));
  EXPECT_EQ(std::get<std::vector<CsvRow>>(parsed), std::vector<CsvRow>{row});
}

}  // namespace
}  // namespace pk
