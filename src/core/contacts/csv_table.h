#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text/text.h"

namespace pk {

using CsvRow = std::vector<Text>;

// A quoted field that never closes: the line where its quote opened, from 1.
struct CsvUnclosedQuote {
  size_t line = 0;
  bool operator==(const CsvUnclosedQuote&) const = default;
};

// The most records, and fields in a record, a table may hold.
struct CsvBounds {
  size_t rows = std::numeric_limits<size_t>::max();
  size_t columns = std::numeric_limits<size_t>::max();
};
// A table past its bounds: which bound, and the line where the record past it began, from 1.
struct CsvOverBound {
  bool columns = false;
  size_t line = 0;
  bool operator==(const CsvOverBound&) const = default;
};

using CsvTable = std::variant<std::vector<CsvRow>, CsvUnclosedQuote, CsvOverBound>;

// Reads comma-separated values as RFC 4180 writes them: fields in double quotes may hold commas,
// line breaks and doubled quotes; records end at CR LF or LF, or at a lone CR in a text without
// LF. A quote inside an unquoted field is kept as a character, as spreadsheets write it. Blank
// lines hold no record. Reading stops at the first record past a bound.
CsvTable ParseCsv(TextView text, CsvBounds bounds = {});

// The same over the bytes of a file whose delimiters are ASCII, as in UTF-8 and code page 932:
// each field is decoded by `decode` once it is whole, so no decoded copy of the whole file is
// made.
CsvTable ParseCsvBytes(std::string_view bytes, Text (*decode)(std::string_view),
                       CsvBounds bounds = {});

// The text of one record, quoting the fields that need it; no line break at the end.
Text CsvRecord(const CsvRow& fields);

}  // namespace pk
