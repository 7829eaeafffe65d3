#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/card/paper_catalogue.h"
#include "core/text/text.h"

namespace pk {

// What tovari.ini keeps of the window, as values. A value the file does not hold (a file cut
// short, an older version's file) is left empty when read, so the window keeps its start value;
// written, an empty value stands as the window's start value would.
struct SettingsFile {
  // One cell of a paper's row in the adjustment table: its offsets and its scale.
  using AdjustmentRow = std::array<std::optional<Text>, 3>;

  Text version;
  std::array<std::optional<double>, 3> origins;
  std::optional<Text> face;
  std::optional<Text> honorific;
  std::array<std::optional<Text>, 6> addressee;
  std::optional<Text> stampText;
  std::optional<double> direction;
  std::optional<double> stampSwitch;
  std::optional<double> stampColour;
  std::array<AdjustmentRow, kPaperCount> adjustments;
  std::optional<Text> secondHonorific;
  std::optional<double> paper;
  std::optional<double> addresseeSwitch;
  std::optional<double> senderSwitch;
  std::optional<double> autoKanjiCancel;
};

// The values of tovari.ini's lines. Older versions' files end after a whole section and held no
// second honorific: such a file reads as an empty one.
SettingsFile SettingsFromLines(std::vector<Text> lines);

// The lines tovari.ini is written with.
std::vector<Text> SettingsFileLines(const SettingsFile& settings);

}  // namespace pk
