/*
 * Turns a file's bytes into a ContactFile, or into a Japanese message for the user.
 * LoadContactFile checks the file on disk and reads it, then hands the bytes to ReadContactFile.
 * ReadContactFile applies the size cap and chooses the vCard reader when the first non-blank text,
 * after an optional BOM, is BEGIN:VCARD, and the CSV reader otherwise. The vCard path fills cards
 * and the CSV path fills header and rows. Both use DetectImportEncoding and refuse more than
 * kImportRows records.
 */
#include "core/contacts/contact_file.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "core/contacts/vcard.h"
#include "core/text/cp932.h"

namespace pk {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool BeginsWithCard(std::string_view bytes) {
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  // Bytes that are empty or all blank are not a card, so they go on to the CSV reader.
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  // Eleven is the length of "BEGIN:VCARD". A shorter remainder gives a shorter string that cannot
  // match, and upper-casing makes the test case-insensitive.
  std::string line(bytes.substr(first, 11));
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return line == "BEGIN:VCARD";
}

// A phone's card names its character set on each value; a file of such cards is Shift_JIS even
// when its bytes are quoted-printable ASCII.
bool NamesShiftJis(std::string_view bytes) {
  // The whole file is copied upper-cased, so the charset is found in any letter case.
  std::string upper(bytes);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find("CHARSET=SHIFT_JIS") != std::string::npos ||
         upper.find("CHARSET=SHIFT-JIS") != std::string::npos;
}

Text TooManyRows() {
  return U"宛先が多すぎます（" + FromUtf8(std::to_string(kImportRows)) +
         U" 件まで読み込めます）。ファイルを分けて読み込んでください。";
}

std::variant<ContactFile, Text> ReadVCardFile(std::string_view bytes) {
  ContactFile file;
  file.vcard = true;
  const auto encoding = DetectImportEncoding(bytes);
  // Mixed encodings are tolerated in a vCard file, while every other detection error ends the
  // read.
  if (const auto* error = std::get_if<ImportTextError>(&encoding);
      error && *error != ImportTextError::MixedEncoding)
    return ImportTextErrorMessage(*error);
  // A named Shift_JIS charset, or a detection that gave mixed encodings, makes the file Cp932.
  file.encoding = NamesShiftJis(bytes) || !std::holds_alternative<ImportEncoding>(encoding)
                      ? ImportEncoding::Cp932
                      : std::get<ImportEncoding>(encoding);
  auto cards = ParseVCards(bytes);
  if (const auto* error = std::get_if<ImportTextError>(&cards))
    return ImportTextErrorMessage(*error);
  if (std::holds_alternative<VCardError>(cards))
    return Text(U"vCard の宛先が見つかりませんでした。");
  if (const auto* nested = std::get_if<VCardNested>(&cards))
    return FromUtf8(std::to_string(nested->card)) + U" 件目の vCard「" +
           (nested->name.empty() ? Text(U"名前なし") : nested->name) +
           U"」の中で、別の vCard が始まっています。入れ子の vCard は読み込めません。";
  file.cards = std::move(std::get<std::vector<ImportedContact>>(cards));
  // The count is checked only after all cards are parsed.
  if (file.cards.size() > kImportRows) return TooManyRows();
  return file;
}

std::variant<ContactFile, Text> ReadCsvFile(std::string_view bytes) {
  const auto encoding = DetectImportEncoding(bytes);
  // Unlike a vCard file, a CSV file with mixed encodings is refused.
  if (const auto* error = std::get_if<ImportTextError>(&encoding))
    return ImportTextErrorMessage(*error);
  ContactFile file;
  file.encoding = std::get<ImportEncoding>(encoding);
  // The header is a record of its own, beside the rows it names.
  auto table = ParseCsvBytes(WithoutBom(bytes),
                             file.encoding == ImportEncoding::Cp932 ? DecodeCp932 : FromUtf8,
                             {kImportRows + 1, kImportColumns});
  if (const auto* unclosed = std::get_if<CsvUnclosedQuote>(&table))
    return FromUtf8(std::to_string(unclosed->line)) +
           U" 行目で始まる引用符（\"）が閉じていません。ファイルが途中で切れているか、CSV "
           U"ではありません。";
  if (const auto* over = std::get_if<CsvOverBound>(&table)) {
    // When the column bound was not the one passed, the row bound was. That bound counts the
    // header, so this means more than kImportRows data rows.
    if (!over->columns) return TooManyRows();
    return FromUtf8(std::to_string(over->line)) + U" 行目の列が多すぎます（" +
           FromUtf8(std::to_string(kImportColumns)) + U" 列まで読み込めます）。";
  }
  auto& rows = std::get<std::vector<CsvRow>>(table);
  // A header with no row after it, or an empty table, gets this message.
  if (rows.size() < 2) return Text(U"見出しの行のほかに、読み込む行がありません。");
  file.header = std::move(rows.front());
  file.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
  return file;
}

}  // namespace

std::variant<ContactFile, Text> ReadContactFile(std::string_view bytes) {
  // The cap is checked before any byte is scanned.
  if (bytes.size() > kImportFileCap) return ImportTextErrorMessage(ImportTextError::TooLarge);
  return BeginsWithCard(bytes) ? ReadVCardFile(bytes) : ReadCsvFile(bytes);
}

std::variant<ContactFile, Text> LoadContactFile(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file, a directory or an error on the check all give the same message.
  if (!std::filesystem::is_regular_file(path, error)) return Text(U"ファイルを開けませんでした。");
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Text(U"ファイルを開けませんでした。");
  if (size > kImportFileCap) return ImportTextErrorMessage(ImportTextError::TooLarge);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Text(U"ファイルを開けませんでした。");
  // One byte more than it should hold, so a file that grew meanwhile is still refused.
  std::string bytes(static_cast<size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The string is cut to the bytes actually read, so a file that shrank meanwhile yields only what
  // it still holds.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return ReadContactFile(bytes);
}

Text EncodingName(ImportEncoding encoding) {
  switch (encoding) {
    case ImportEncoding::Utf8:
      return U"UTF-8";
    case ImportEncoding::Utf8WithBom:
      return U"UTF-8（BOM付き）";
    case ImportEncoding::Cp932:
      return U"Shift_JIS";
  }
  // This is reached only for a value outside the three named encodings.
  return {};
}

}  // namespace pk
