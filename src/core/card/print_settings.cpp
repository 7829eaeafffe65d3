/*
 * Converts between the print settings file's lines and the printer and feed entry; only the first
 * two lines carry values, and any later lines are ignored on reading.
 */
#include "core/card/print_settings.h"

namespace pk {

PrintSettings PrintSettingsFromLines(const std::vector<Text>& lines) {
  PrintSettings settings;
  if (lines.size() > 0) settings.printer = lines[0];
  if (lines.size() > 1) settings.feed = lines[1];
  return settings;
}

std::vector<Text> PrintSettingsLines(const PrintSettings& settings) {
  return {settings.printer, settings.feed, Text(), Text(), Text()};
}

}  // namespace pk
