#pragma once

#include <QPalette>

namespace pk {

// Whether a palette writes dark on light, as a light desktop theme does, rather than light on
// dark.
inline bool IsLightPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() >
         palette.color(QPalette::WindowText).lightness();
}

}  // namespace pk
