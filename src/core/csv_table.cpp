/*
 * Splits decoded CSV text into rows of fields, and writes a row back as one record. Quoted fields
 * may hold commas, doubled quotes and line breaks. Empty lines give no row, and a quote left open
 * is reported with the line where it opened.
 */
#include "core/csv_table.h"

namespace pk {

std::variant<std::vector<CsvRow>, CsvUnclosedQuote> ParseCsv(TextView text) {
  // A spreadsheet on an old Mac ends its lines with CR alone; a file without LF is read so.
  const bool crOnly = text.find(U'\n') == TextView::npos;
  const char32_t lineEnd = crOnly ? U'\r' : U'\n';
  std::vector<CsvRow> rows;
  CsvRow row;
  Text field;
  // Counts line ends, quoted ones included, so CsvUnclosedQuote can name the line where the quote
  // opened.
  size_t line = 1;
  bool atFieldStart = true;    // a quote here opens a quoted field
  bool recordStarted = false;  // a blank line holds no record
  const auto endRecord = [&] {
    if (recordStarted) {
      row.push_back(std::move(field));
      rows.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    atFieldStart = true;
    recordStarted = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'"' && atFieldStart) {
      const size_t opened = line;
      for (++i;; ++i) {
        if (i >= text.size()) return CsvUnclosedQuote{opened};
        if (text[i] == U'"') {
          if (i + 1 < text.size() && text[i + 1] == U'"') {
            field += U'"';
            ++i;
            continue;
          }
          break;
        }
        if (text[i] == lineEnd) ++line;
        field += text[i];
      }
      // Characters after the closing quote join the same field through the last branch, so "ab"c
      // reads as abc.
      atFieldStart = false;
      recordStarted = true;
    } else if (c == U',') {
      row.push_back(std::move(field));
      field.clear();
      atFieldStart = true;
      recordStarted = true;
    } else if (c == U'\r' && !crOnly && i + 1 < text.size() && text[i + 1] == U'\n') {
      continue;
    } else if (c == lineEnd) {
      endRecord();
      ++line;
    } else {
      field += c;
      atFieldStart = false;
      recordStarted = true;
    }
  }
  endRecord();
  return rows;
}

Text CsvRecord(const CsvRow& fields) {
  Text out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += U',';
    const Text& field = fields[i];
    if (field.find_first_of(U",\"\r\n") == Text::npos) {
      out += field;
      continue;
    }
    out += U'"';
    for (char32_t c : field) {
      if (c == U'"') out += U'"';
      out += c;
    }
    out += U'"';
  }
  return out;
}

}  // namespace pk
