#include "core/card/calibration_sheet.h"

#include <cmath>

#include "core/text/number_text.h"

namespace pk {
namespace {

constexpr double kMarkLength = 2.4;
constexpr double kMarkThickness = 0.3;
// The columns of the top scale and the rows of the left scale, and where their numbers stand
// (every other one set further in, so that neighbours do not touch).
constexpr double kFirstColumn = 15;
constexpr double kSpacing = 3.2;
constexpr double kTopLabels = 8;
constexpr double kLeftLabels = 7;
constexpr double kStagger = 3.5;

}  // namespace

std::vector<CalibrationMark> CalibrationMarks() {
  std::vector<CalibrationMark> marks;
  const int count = static_cast<int>(std::lround(2 * kCalibrationReach / kCalibrationStep)) + 1;
  for (int i = 0; i < count; ++i) {
    const double value = -kCalibrationReach + kCalibrationStep * i;
    const double along = kFirstColumn + kSpacing * i;
    const double stagger = (i % 2) * kStagger;
    marks.push_back(
        {true, value, {along, value, kMarkLength, kMarkThickness}, along, kTopLabels + stagger});
    marks.push_back({false,
                     value,
                     {value, along, kMarkThickness, kMarkLength},
                     kLeftLabels + 2 * stagger,
                     along});
  }
  return marks;
}

Text CalibrationLabel(double value) {
  return PlainNumber(value);
}

Text MovedCorrection(double current, double read) {
  const double moved = current + read;
  Text text = PlainNumber(moved);
  if (text.size() > 4) text = PlainNumber(std::round(moved));
  return text;
}

}  // namespace pk
