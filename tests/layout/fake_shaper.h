#pragma once

#include "layout/text_shaper.h"

namespace pk {

// One em of a face at `points`, in millimetres.
inline double Em(double points) {
  return points * kMillimetresPerPoint;
}

// Every character one em long and every line one em high, upright and vertical faces alike, so
// that where a layout puts its texts can be worked out by hand.
class FakeShaper : public TextShaper {
 public:
  double LineLength(TextView, double points, TextView line) override {
    return static_cast<double>(line.size()) * Em(points);
  }
  double LineHeight(TextView, double points) override { return Em(points); }
};

}  // namespace pk
