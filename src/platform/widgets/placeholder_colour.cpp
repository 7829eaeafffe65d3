#include "platform/widgets/placeholder_colour.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

// Below this a hint reads as a smudge; the light theme's own hint stands near 4.
constexpr double kReadableHint = 3.0;

double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// A colour with transparency as it shows on an opaque ground.
QColor Over(const QColor& colour, const QColor& ground) {
  const double a = colour.alphaF();
  const auto mix = [a](double top, double below) { return top * a + below * (1 - a); };
  return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), ground.redF())),
                          static_cast<float>(mix(colour.greenF(), ground.greenF())),
                          static_cast<float>(mix(colour.blueF(), ground.blueF())));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a) + 0.05;
  const double lb = Luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

QColor ReadablePlaceholder(const QPalette& palette) {
  const QColor ground = palette.color(QPalette::Base);
  const QColor hint = palette.color(QPalette::PlaceholderText);
  if (Contrast(Over(hint, ground), ground) >= kReadableHint) return hint;
  QColor half = palette.color(QPalette::Text);
  half.setAlphaF(0.5F);
  return half;
}

}  // namespace pk
