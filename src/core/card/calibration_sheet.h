#pragma once

#include <vector>

#include "core/card/stamp_placement.h"
#include "core/text/text.h"

namespace pk {

// The calibration sheet: two scales whose short marks stand every half millimetre from 5 mm
// outside to 5 mm inside the paper's top and left edges, each mark numbered. A print that lands
// d mm too low loses the marks above -d at the top edge, so the first number left there is the
// correction that cancels it; the left edge does the same across.
inline constexpr double kCalibrationReach = 5;
inline constexpr double kCalibrationStep = 0.5;

struct CalibrationMark {
  bool top = true;  // on the top edge's scale (the vertical correction), else on the left edge's
  double value = 0;
  MmRect mark;        // on the paper, x from the left edge, y from the top
  double labelX = 0;  // where its number stands, inside the paper
  double labelY = 0;
};

std::vector<CalibrationMark> CalibrationMarks();

// The number of a mark as it is printed and as a correction cell holds it.
Text CalibrationLabel(double value);

// A correction moved by what the sheet read, in the plain form of the cells, at most four
// characters: "-2.5", "12"; a value too long for the cell keeps its whole millimetres.
Text MovedCorrection(double current, double read);

}  // namespace pk
