#include "layout/text_measurer.h"

#include <algorithm>

namespace pk {

double TextMeasurer::Width() const {
  if (shaper_ == nullptr || Caption.empty()) return 0;
  double longest = 0;
  for (const Text& line : SplitLines(Caption))
    longest = std::max(longest, shaper_->LineLength(FontName, FontSize, line));
  return longest;
}

double TextMeasurer::Height() const {
  if (shaper_ == nullptr) return 0;
  return static_cast<double>(SplitLines(Caption).size()) * shaper_->LineHeight(FontName, FontSize);
}

}  // namespace pk
