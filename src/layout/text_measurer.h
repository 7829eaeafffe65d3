#pragma once

#include "core/text/text.h"
#include "layout/text_shaper.h"

namespace pk {

// A hidden auto-sizing label in which the layouts prepare a text and read its extent. The
// caption and size it holds after a preview are what the next print draws.
class TextMeasurer {
 public:
  explicit TextMeasurer(TextShaper* shaper = nullptr) : shaper_(shaper) {}

  void SetShaper(TextShaper* shaper) { shaper_ = shaper; }

  Text Caption;
  Text FontName;
  double FontSize = 9;

  // The longest line's length along the writing (the column length for a vertical face); 0 for
  // an empty caption.
  double Width() const;
  // The number of lines times the line height (the breadth for a vertical face).
  double Height() const;

 private:
  TextShaper* shaper_;
};

}  // namespace pk
