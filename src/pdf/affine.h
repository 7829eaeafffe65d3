#pragma once

#include <cmath>

namespace pk {

// A plane transform as a PDF writes it, (x, y) -> (a x + c y + e, b x + d y + f). Each step
// applies before those already taken, as a painter's translate and rotate do.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Affine Then(const Affine& next) const {
    return {a * next.a + c * next.b, b * next.a + d * next.b,     a * next.c + c * next.d,
            b * next.c + d * next.d, a * next.e + c * next.f + e, b * next.e + d * next.f + f};
  }
  Affine Translated(double x, double y) const { return Then({1, 0, 0, 1, x, y}); }
  Affine Scaled(double x, double y) const { return Then({x, 0, 0, y, 0, 0}); }
  // Turned clockwise on a page whose y axis runs downwards.
  Affine Rotated(double degrees) const {
    const double turn = degrees * M_PI / 180;
    const double cosine = std::round(std::cos(turn) * 1e12) / 1e12;
    const double sine = std::round(std::sin(turn) * 1e12) / 1e12;
    return Then({cosine, sine, -sine, cosine, 0, 0});
  }
};

}  // namespace pk
