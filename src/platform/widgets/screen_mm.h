#pragma once

#include <QWidget>

namespace pk {

// Screen pixels in a millimetre of a widget: how every window here measures its millimetres.
inline double ScreenPixelsPerMm(const QWidget& widget) {
  return widget.logicalDpiX() / 25.4;
}

}  // namespace pk
