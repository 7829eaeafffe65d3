#pragma once

#include "core/text/text.h"

namespace pk {

inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// Measures text the way the surfaces set it, so that a measured length is the drawn length.
// `face` may be a vertical face ("@" + name); then the length runs down the column and the line
// height is the column's breadth.
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  // Length of one line along the writing, in millimetres.
  virtual double LineLength(TextView face, double points, TextView line) = 0;
  // Height of one line (breadth of one column), in millimetres.
  virtual double LineHeight(TextView face, double points) = 0;
};

}  // namespace pk
