#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "core/text.h"

namespace pk {

// Address lists from other programs arrive as UTF-8 (with or without a byte-order mark) or in
// code page 932; the importer tells which before reading a single field.
enum class ImportEncoding { Utf8, Utf8WithBom, Cp932 };

// A list of contacts is a few megabytes at most: 10,000 rows of a spreadsheet are about 2 MB.
inline constexpr size_t kImportFileCap = size_t{16} * 1024 * 1024;

enum class ImportTextError {
  TooLarge,       // over kImportFileCap
  NotText,        // NUL bytes or other binary content
  MixedEncoding,  // lines in UTF-8 beside lines that are not
};

struct ImportText {
  Text text;
  ImportEncoding encoding;
};

std::variant<ImportText, ImportTextError> DecodeImportText(std::string_view bytes);

// A message for the user, in the program's language.
Text ImportTextErrorMessage(ImportTextError error);

}  // namespace pk
