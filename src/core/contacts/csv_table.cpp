#include "core/contacts/csv_table.h"

#include <string>

namespace pk {
namespace {

template <typename Char, typename Decode>
CsvTable Parse(std::basic_string_view<Char> text, Decode decode, CsvBounds bounds) {
  // A spreadsheet on an old Mac ends its lines with CR alone; a file without LF is read so.
  const bool crOnly = text.find(Char('\n')) == std::basic_string_view<Char>::npos;
  const Char lineEnd = crOnly ? Char('\r') : Char('\n');
  std::vector<CsvRow> rows;
  CsvRow row;
  std::basic_string<Char> field;
  size_t line = 1, recordLine = 1;
  bool atFieldStart = true;    // a quote here opens a quoted field
  bool recordStarted = false;  // a blank line holds no record
  bool pastColumns = false;
  const auto startField = [&] {
    if (!recordStarted) recordLine = line;
    recordStarted = true;
  };
  // False when the field takes the record past the column bound.
  const auto endField = [&] {
    if (row.size() >= bounds.columns) {
      pastColumns = true;
      return false;
    }
    row.push_back(decode(field));
    field.clear();
    return true;
  };
  // False when the record is past a bound.
  const auto endRecord = [&] {
    if (recordStarted) {
      if (!endField()) return false;
      if (rows.size() >= bounds.rows) return false;
      // Each row kept at its own size; the buffer that grew for it serves the next.
      rows.emplace_back(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    }
    row.clear();
    field.clear();
    atFieldStart = true;
    recordStarted = false;
    return true;
  };
  const auto overBound = [&] { return CsvOverBound{pastColumns, recordLine}; };
  for (size_t i = 0; i < text.size(); ++i) {
    const Char c = text[i];
    if (c == Char('"') && atFieldStart) {
      startField();
      const size_t opened = line;
      for (++i;; ++i) {
        if (i >= text.size()) return CsvUnclosedQuote{opened};
        if (text[i] == Char('"')) {
          if (i + 1 < text.size() && text[i + 1] == Char('"')) {
            field += Char('"');
            ++i;
            continue;
          }
          break;
        }
        if (text[i] == lineEnd) ++line;
        field += text[i];
      }
      atFieldStart = false;
    } else if (c == Char(',')) {
      startField();
      if (!endField()) return overBound();
      atFieldStart = true;
    } else if (c == Char('\r') && !crOnly && i + 1 < text.size() && text[i + 1] == Char('\n')) {
      continue;
    } else if (c == lineEnd) {
      if (!endRecord()) return overBound();
      ++line;
    } else {
      startField();
      field += c;
      atFieldStart = false;
    }
  }
  if (!endRecord()) return overBound();
  return rows;
}

}  // namespace

CsvTable ParseCsv(TextView text, CsvBounds bounds) {
  return Parse(
      text, [](const Text& field) { return field; }, bounds);
}

CsvTable ParseCsvBytes(std::string_view bytes, Text (*decode)(std::string_view), CsvBounds bounds) {
  return Parse(
      bytes,
      [decode](const std::string& field) {
        // A decoder reserves a character for each byte; a table of many fields keeps no more
        // than it holds.
        Text text = decode(field);
        text.shrink_to_fit();
        return text;
      },
      bounds);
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
