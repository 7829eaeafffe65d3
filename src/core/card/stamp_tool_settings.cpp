#include "core/card/stamp_tool_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/text/number_text.h"

namespace pk {
namespace {

constexpr TextView kTextMarker = U"&%$#";
constexpr TextView kTextEnd = U"[TextEnd]";
constexpr long kWhite = 16777215;

// A whole number written with blanks round it (" 255 "); nothing for any other text.
std::optional<long> WholeNumber(TextView line) {
  const size_t first = line.find_first_not_of(U' ');
  if (first == TextView::npos) return std::nullopt;
  const size_t last = line.find_last_not_of(U' ');
  TextView digits = line.substr(first, last - first + 1);
  const bool negative = digits.front() == U'-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long value = 0;
  for (const char32_t c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<long>(c - U'0');
  }
  return negative ? -value : value;
}

long NumberOr(const std::vector<Text>& lines, size_t lineNumber, long lowest, long highest,
              long fallback) {
  if (lines.size() < lineNumber) return fallback;
  const auto value = WholeNumber(lines[lineNumber - 1]);
  return value && *value >= lowest && *value <= highest ? *value : fallback;
}

bool FlagOr(const std::vector<Text>& lines, size_t lineNumber, bool fallback) {
  return NumberOr(lines, lineNumber, 0, 1, fallback ? 1 : 0) == 1;
}

long ColourOr(const std::vector<Text>& lines, size_t lineNumber, long fallback) {
  return NumberOr(lines, lineNumber, 0, kWhite, fallback);
}

// Line 5: the spacing in mm with at most two decimals, then the caller's name, which may itself
// begin with a digit.
void ReadSpacingLine(TextView line, StampToolSettings& settings) {
  size_t end = 0;
  while (end < line.size() && IsDigit(line[end])) ++end;
  if (end == 0) return;
  if (end < line.size() && line[end] == U'.') {
    const size_t decimals = std::min(line.size(), end + 3);
    for (++end; end < decimals && IsDigit(line[end]);) ++end;
  }
  const double spacing = LeadingNumber(line.substr(0, end));
  if (spacing >= 0 && spacing <= 50) settings.spacing = spacing;
  settings.caller = Text(line.substr(end));
}

// The printed form of a whole number, as a colour value of eight digits needs it: " 16777215 ".
Text Printed(long value) {
  Text printed(1, U' ');
  printed += FromUtf8(std::to_string(value));
  printed += U' ';
  return printed;
}

Text Printed(bool flag) {
  return Printed(flag ? 1L : 0L);
}

}  // namespace

Text StampTextLine(TextView text) {
  Text line;
  for (const char32_t c : text) {
    if (c == U'\r' || c == U'\n') continue;
    line += c;
    // A marker is dropped as soon as it stands complete, so that taking one out cannot join
    // the pieces of another.
    if (line.ends_with(kTextMarker)) line.erase(line.end() - kTextMarker.size(), line.end());
  }
  return line;
}

StampToolSettings StampToolSettingsFromLines(const std::vector<Text>& lines) {
  StampToolSettings settings;
  for (size_t k = 0; k < settings.ownTexts.size() && k < lines.size(); ++k)
    settings.ownTexts[k] = StampTextLine(lines[k]);
  if (lines.size() >= 5) ReadSpacingLine(lines[4], settings);
  if (lines.size() >= 6 && !lines[5].empty()) settings.typeface = lines[5];
  settings.points = static_cast<int>(NumberOr(lines, 7, 4, 200, settings.points));
  settings.frameShape = static_cast<StampFrame>(NumberOr(lines, 8, 0, 2, 0));
  settings.bold = FlagOr(lines, 9, settings.bold);
  settings.transparentGround = FlagOr(lines, 10, settings.transparentGround);
  settings.edged = FlagOr(lines, 11, settings.edged);
  settings.roundedCorners = FlagOr(lines, 12, settings.roundedCorners);
  settings.raster = FlagOr(lines, 13, settings.raster);
  settings.condensed = FlagOr(lines, 14, settings.condensed);
  settings.framed = FlagOr(lines, 15, settings.framed);
  settings.textColour = ColourOr(lines, 16, settings.textColour);
  settings.groundColour = ColourOr(lines, 17, settings.groundColour);
  settings.edgingColour = ColourOr(lines, 18, settings.edgingColour);
  settings.outerGroundColour = ColourOr(lines, 19, settings.outerGroundColour);
  settings.frameColour = ColourOr(lines, 20, settings.frameColour);
  if (lines.size() >= 21) {
    const TextView line = lines[20];
    const Text open = Text(kTextMarker) + U' ';
    const Text close = U' ' + Text(kTextMarker);
    if (line.size() > open.size() + close.size() && line.starts_with(open) && line.ends_with(close))
      settings.text =
          StampTextLine(line.substr(open.size(), line.size() - open.size() - close.size()));
    if (settings.text.empty()) settings.text = StampToolSettings{}.text;
  }
  return settings;
}

std::vector<Text> StampToolSettingsLines(const StampToolSettings& settings) {
  std::vector<Text> lines;
  for (const Text& own : settings.ownTexts) lines.push_back(StampTextLine(own));
  char spacing[32];
  std::snprintf(spacing, sizeof spacing, "%.2f", std::clamp(settings.spacing, 0.0, 50.0));
  lines.push_back(FromUtf8(spacing) + settings.caller);
  lines.push_back(settings.typeface);
  lines.push_back(FromUtf8(std::to_string(settings.points)));
  lines.push_back(Printed(static_cast<long>(settings.frameShape)));
  for (const bool flag :
       {settings.bold, settings.transparentGround, settings.edged, settings.roundedCorners,
        settings.raster, settings.condensed, settings.framed})
    lines.push_back(Printed(flag));
  for (const long colour : {settings.textColour, settings.groundColour, settings.edgingColour,
                            settings.outerGroundColour, settings.frameColour})
    lines.push_back(Printed(colour));
  lines.push_back(Text(kTextMarker) + U' ' + StampTextLine(settings.text) + U' ' +
                  Text(kTextMarker));
  lines.push_back(Text(kTextEnd));
  return lines;
}

}  // namespace pk
