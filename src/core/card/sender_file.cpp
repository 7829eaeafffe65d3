/*
 * Names saved sender files and maps the six sender fields to and from the file's 13 lines, with
 * the fields on lines three to eight.
 */
#include "core/card/sender_file.h"

#include "core/text/full_width.h"

namespace pk {
namespace {

constexpr TextView kRefused = U"\"\\/:,;*?<>|";
constexpr size_t kFirstField = 2;

}  // namespace

Text SenderFileName(TextView typed) {
  const bool names_a_folder = typed == U"." || typed == U"..";
  if (!names_a_folder && typed.find_first_of(kRefused) == TextView::npos) return Text(typed);
  return ReplaceAll(ToFullWidth(typed), U"\\", U"￥");
}

std::vector<Text> SenderFileLines(const SenderFields& fields) {
  std::vector<Text> lines(kFirstField);
  lines.insert(lines.end(), fields.begin(), fields.end());
  // The two empty leading lines and six fields make eight lines; resizing adds the five empty
  // lines that make 13.
  lines.resize(kSenderFileLines);
  return lines;
}

std::optional<SenderFields> SenderFromLines(const std::vector<Text>& lines) {
  // The two leading lines and six fields must all be present; lines beyond them are ignored.
  if (lines.size() < kFirstField + 6) return std::nullopt;
  SenderFields fields;
  for (size_t k = 0; k < fields.size(); ++k) fields[k] = lines[kFirstField + k];
  return fields;
}

}  // namespace pk
