/*
 * Works out how an imported address list's bytes are encoded, then decodes them. Input that is too
 * large or looks binary is refused first. A byte-order mark, or well-formed UTF-8 throughout,
 * means UTF-8; otherwise lines are classed one by one to tell code page 932 from a mix of
 * encodings. DecodeImportText chains detection, removal of the mark and decoding.
 */
#include "core/contacts/import_text.h"

#include <algorithm>

#include "core/text/charset.h"
#include "core/text/cp932.h"

namespace pk {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// How one line reads as UTF-8: plain ASCII, well-formed with wide characters, or not UTF-8.
enum class LineKind { Ascii, Utf8Wide, NotUtf8 };

// Walks the line one sequence at a time. Any malformed sequence makes the whole line NotUtf8, and
// only a sequence of three or more bytes marks it wide.
LineKind KindOfLine(std::string_view line) {
  bool wide = false;
  for (size_t i = 0; i < line.size();) {
    const size_t length = Utf8SequenceLength(line, i);
    if (length == 0) return LineKind::NotUtf8;
    // Two-byte sequences also occur by chance in code page 932 half-width katakana.
    wide = wide || length >= 3;
    i += length;
  }
  return wide ? LineKind::Utf8Wide : LineKind::Ascii;
}

// Any NUL byte counts as binary, as do control bytes other than CR, LF and tab when they are more
// than one byte in a hundred. In 1000 bytes, 11 control bytes give 1100 > 1000 and the input is
// binary; 10 give 1000 and it is text.
bool LooksBinary(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return true;
  const auto control = std::count_if(bytes.begin(), bytes.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\r' && b != '\n' && b != '\t';
  });
  return control * 100 > static_cast<std::ptrdiff_t>(bytes.size());
}

}  // namespace

std::variant<ImportEncoding, ImportTextError> DetectImportEncoding(std::string_view bytes) {
  if (bytes.size() > kImportFileCap) return ImportTextError::TooLarge;
  if (LooksBinary(bytes)) return ImportTextError::NotText;
  if (bytes.starts_with(kBom)) {
    if (!IsUtf8(WithoutBom(bytes))) return ImportTextError::MixedEncoding;
    return ImportEncoding::Utf8WithBom;
  }
  if (IsUtf8(bytes)) return ImportEncoding::Utf8;
  // Not UTF-8 as a whole: code page 932, unless some lines are UTF-8 text of their own.
  bool utf8Lines = false, otherLines = false;
  // Lines split at LF, and a CR left on a line is plain ASCII; the last piece runs to the end of
  // the bytes. A line of ASCII alone, or with only two-byte sequences, counts for neither side.
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    switch (KindOfLine(bytes.substr(start, end - start))) {
      case LineKind::Utf8Wide:
        utf8Lines = true;
        break;
      case LineKind::NotUtf8:
        otherLines = true;
        break;
      case LineKind::Ascii:
        break;
    }
    start = end + 1;
  }
  // Only a line with a three-byte or longer sequence beside a line that is not UTF-8 makes a mix;
  // ASCII lines among code page 932 lines still give Cp932.
  if (utf8Lines && otherLines) return ImportTextError::MixedEncoding;
  return ImportEncoding::Cp932;
}

Text DecodeImportBytes(std::string_view bytes, ImportEncoding encoding) {
  return encoding == ImportEncoding::Cp932 ? DecodeCp932(bytes) : FromUtf8(bytes);
}

std::string_view WithoutBom(std::string_view bytes) {
  return bytes.starts_with(kBom) ? bytes.substr(kBom.size()) : bytes;
}

std::variant<ImportText, ImportTextError> DecodeImportText(std::string_view bytes) {
  const auto encoding = DetectImportEncoding(bytes);
  if (const auto* error = std::get_if<ImportTextError>(&encoding)) return *error;
  const ImportEncoding found = std::get<ImportEncoding>(encoding);
  // The mark is stripped before decoding so a Utf8WithBom file does not start with it as a
  // character.
  return ImportText{DecodeImportBytes(WithoutBom(bytes), found), found};
}

Text ImportTextErrorMessage(ImportTextError error) {
  switch (error) {
    case ImportTextError::TooLarge:
      return U"ファイルが大きすぎます（16MBまで読み込めます）。";
    case ImportTextError::NotText:
      return U"テキストファイルではありません。";
    case ImportTextError::MixedEncoding:
      return U"文字コードの異なる行が混在しています（UTF-8とShift_"
             U"JIS）。どちらかにそろえて保存し直してください。";
  }
  return {};
}

}  // namespace pk
