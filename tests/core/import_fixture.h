#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "core/contacts/contact_csv.h"
#include "core/contacts/import_text.h"
#include "test_paths.h"

namespace pk {

// The bytes of a sample file of tests/fixtures/import.
inline std::string ImportSample(const std::string& name) {
  std::ifstream in(std::string(PKTOVARI_FIXTURES) + "/import/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rows of a sample CSV file, its header first; empty when it does not read.
inline std::vector<CsvRow> SampleRows(const std::string& name) {
  const auto text = DecodeImportText(ImportSample(name));
  if (!std::holds_alternative<ImportText>(text)) return {};
  auto rows = ParseCsv(std::get<ImportText>(text).text);
  if (!std::holds_alternative<std::vector<CsvRow>>(rows)) return {};
  return std::get<std::vector<CsvRow>>(rows);
}

}  // namespace pk
