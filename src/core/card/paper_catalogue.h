#pragma once

#include <array>

#include "core/text/text.h"

namespace pk {

// The fifteen papers, each a 31-character row that is both the entry shown in the paper list
// and, by character position, the source of its size, flap and preview scale.
inline constexpr int kPaperCount = 15;
extern const std::array<TextView, kPaperCount> PaperCatalogue;

inline constexpr int kNewYearPostcard = 1;
inline constexpr int kSquareEnvelope2 = 12;

// The readings of one row; `row` is a catalogue text.
double PaperWidth(TextView row);
double PaperHeight(TextView row);
double FlapLength(TextView row);
double PreviewScale(TextView row);
bool Landscape(TextView row);
// Whether the paper at `index` of the list (kept to the list's ends) is laid out landscape.
bool Landscape(int index);
// The name as the adjustment panel shows it: the characters before the first "x", less five.
Text PaperName(TextView row);

}  // namespace pk
