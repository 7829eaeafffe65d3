#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "core/text/text.h"

namespace pk {

// Address lists from other programs arrive as UTF-8 (with or without a byte-order mark) or in
// code page 932; the importer tells which before reading a single field.
enum class ImportEncoding { Utf8, Utf8WithBom, Cp932 };

// A list of contacts is a few megabytes at most: 10,000 rows of a spreadsheet are about 2 MB.
inline constexpr size_t kImportFileCap = size_t{16} * 1024 * 1024;
// The contacts of one list, and the columns of a row: ten times what an address book of a
// household or a small office holds, and what a preview shows without a wait.
inline constexpr size_t kImportRows = 100000;
inline constexpr size_t kImportColumns = 1000;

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

// The encoding DecodeImportText finds, without decoding the bytes.
std::variant<ImportEncoding, ImportTextError> DetectImportEncoding(std::string_view bytes);
// A piece of the bytes, after any byte-order mark, in the encoding found.
Text DecodeImportBytes(std::string_view bytes, ImportEncoding encoding);
// The bytes after the byte-order mark, if there is one.
std::string_view WithoutBom(std::string_view bytes);

// A message for the user, in the program's language.
Text ImportTextErrorMessage(ImportTextError error);

}  // namespace pk
