#pragma once

#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

#include "core/contacts/csv_table.h"
#include "core/contacts/import_text.h"
#include "core/contacts/imported_contact.h"

namespace pk {

// An address list read from a file, before its contacts are taken: a CSV table with its header,
// or the cards of a vCard file.
struct ContactFile {
  bool vcard = false;
  ImportEncoding encoding = ImportEncoding::Utf8;
  CsvRow header;
  std::vector<CsvRow> rows;  // after the header
  std::vector<ImportedContact> cards;
};

// Reads the bytes as a vCard file when its first line begins a card, as CSV otherwise. A file
// that cannot be one gets a message for the user instead: binary, too large, mixed encodings, an
// unclosed quote, no card, no row after the header.
std::variant<ContactFile, Text> ReadContactFile(std::string_view bytes);

// The same for a file on disk; a file over kImportFileCap is refused before it is read.
std::variant<ContactFile, Text> LoadContactFile(const std::filesystem::path& path);

// The encoding as the user knows it: "UTF-8", "UTF-8（BOM付き）", "Shift_JIS".
Text EncodingName(ImportEncoding encoding);

}  // namespace pk
