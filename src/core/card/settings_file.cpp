/*
 * Reads and writes tovari.ini as one fixed sequence of lines: the version, the origins, the face,
 * the honorific and the addressee fields, then the stamp text and direction, two sections opened
 * by marker lines, and the closing honorific and switches. Reading walks a LineCursor in the order
 * the writer emits, and a value stays unset when the cursor gives no line for it. Writing always
 * emits both sections and writes unset values as 0 or empty text.
 */
#include "core/card/settings_file.h"

#include "core/text/number_text.h"
#include "core/text/stored_text.h"

namespace pk {
namespace {

constexpr TextView kStampSection = U"Ver8.03";
constexpr TextView kAdjustmentSection = U"Ver10";
constexpr size_t kSettingsLines = 77;

std::optional<double> NumberOf(const Text* line) {
  if (line == nullptr) return std::nullopt;
  return LeadingNumber(*line);
}

std::optional<Text> Decoded(const Text* line, Text (*decode)(TextView)) {
  if (line == nullptr) return std::nullopt;
  return decode(*line);
}

std::optional<Text> AsItStands(const Text* line) {
  if (line == nullptr) return std::nullopt;
  return *line;
}

// Printed and Plain write an unset value as 0, in the two number forms of number_text.
Text Printed(const std::optional<double>& value) {
  return PrintedNumber(value.value_or(0));
}

Text Plain(const std::optional<double>& value) {
  return PlainNumber(value.value_or(0));
}

}  // namespace

SettingsFile SettingsFromLines(std::vector<Text> lines) {
  SettingsFile settings;
  LineCursor file(std::move(lines));
  // A file with no lines keeps the default version.
  if (const Text* line = file.Read()) settings.version = *line;
  for (std::optional<double>& origin : settings.origins) origin = NumberOf(file.Read());
  settings.face = AsItStands(file.Read());
  settings.honorific = Decoded(file.Read(), DecodeTextLine);
  for (std::optional<Text>& field : settings.addressee) {
    // Skips the line before each addressee field, to match the empty line the writer puts there.
    file.Read();
    field = Decoded(file.Read(), DecodeAddresseeLine);
  }
  settings.stampText = Decoded(file.Read(), DecodeTextLine);
  settings.direction = NumberOf(file.Read());
  // The two lines after the direction are skipped; the writer puts two empty lines there.
  file.Read();
  file.Read();
  // endsAfterSection records whether the cursor was at the file's end here or after either
  // section; it decides how a missing second honorific is read.
  bool endsAfterSection = file.EndsHere();

  // A section is read only when its marker line matches exactly; the stamp section holds the stamp
  // switch and stamp colour.
  if (const Text* marker = file.Read(); marker && *marker == kStampSection) {
    settings.stampSwitch = NumberOf(file.Read());
    settings.stampColour = NumberOf(file.Read());
    endsAfterSection = endsAfterSection || file.EndsHere();
  }
  if (const Text* marker = file.Read(); marker && *marker == kAdjustmentSection) {
    // Each adjustment cell is kept as its raw text on reading; on writing it goes back out as a
    // plain number.
    for (SettingsFile::AdjustmentRow& row : settings.adjustments)
      for (std::optional<Text>& cell : row) cell = AsItStands(file.Read());
    endsAfterSection = endsAfterSection || file.EndsHere();
  }
  settings.secondHonorific = Decoded(file.Read(), DecodeTextLine);
  // A file that ended at a section boundary gets an empty second honorific rather than none; a
  // file cut off anywhere else leaves it unset.
  if (!settings.secondHonorific && endsAfterSection) settings.secondHonorific = Text();
  settings.paper = NumberOf(file.Read());
  // An empty switch line leaves the switch as it starts.
  if (const Text* line = file.Read(); line && !line->empty())
    settings.addresseeSwitch = LeadingNumber(*line);
  settings.senderSwitch = NumberOf(file.Read());
  settings.autoKanjiCancel = NumberOf(file.Read());
  return settings;
}

std::vector<Text> SettingsFileLines(const SettingsFile& settings) {
  std::vector<Text> lines;
  lines.reserve(kSettingsLines);
  lines.push_back(settings.version);
  for (const std::optional<double>& origin : settings.origins) lines.push_back(Printed(origin));
  lines.push_back(settings.face.value_or(Text()));
  lines.push_back(EncodeTextLine(settings.honorific.value_or(Text())));
  for (const std::optional<Text>& field : settings.addressee) {
    lines.emplace_back();
    lines.push_back(EncodeAddresseeLine(field.value_or(Text())));
  }
  lines.push_back(EncodeTextLine(settings.stampText.value_or(Text())));
  lines.push_back(Printed(settings.direction));
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back(kStampSection);
  lines.push_back(Printed(settings.stampSwitch));
  lines.push_back(Printed(settings.stampColour));
  lines.emplace_back(kAdjustmentSection);
  // Each cell is written as the plain form of its leading number, so any text after that number is
  // dropped.
  for (const SettingsFile::AdjustmentRow& row : settings.adjustments)
    for (const std::optional<Text>& cell : row)
      lines.push_back(PlainNumber(LeadingNumber(cell.value_or(Text()))));
  lines.push_back(EncodeTextLine(settings.secondHonorific.value_or(Text())));
  lines.push_back(Plain(settings.paper));
  lines.push_back(Plain(settings.addresseeSwitch));
  lines.push_back(Plain(settings.senderSwitch));
  lines.push_back(Plain(settings.autoKanjiCancel));
  // The file ends with one empty line after the switches.
  lines.emplace_back();
  return lines;
}

}  // namespace pk
