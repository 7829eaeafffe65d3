#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "core/text.h"

namespace pk {

using CsvRow = std::vector<Text>;

// A quoted field that never closes: the line where its quote opened, from 1.
struct CsvUnclosedQuote {
  size_t line = 0;
};

// Reads comma-separated values as RFC 4180 writes them: fields in double quotes may hold commas,
// line breaks and doubled quotes; records end at CR LF or LF, or at a lone CR in a text without
// LF. A quote inside an unquoted field is kept as a character, as spreadsheets write it. Blank
// lines hold no record.
std::variant<std::vector<CsvRow>, CsvUnclosedQuote> ParseCsv(TextView text);

// The text of one record, quoting the fields that need it; no line break at the end.
Text CsvRecord(const CsvRow& fields);

}  // namespace pk
