#pragma once

#include <vector>

#include "core/text/text.h"

namespace pk {

// The print dialog's settings file (pkprt and the program's name): the printer and the feed
// entry chosen last.
struct PrintSettings {
  Text printer;
  Text feed;
};

// The settings of the file's lines; a line the file lacks gives an empty value.
PrintSettings PrintSettingsFromLines(const std::vector<Text>& lines);

// The five lines the file is written with: the printer, the feed entry, three empty lines.
std::vector<Text> PrintSettingsLines(const PrintSettings& settings);

}  // namespace pk
