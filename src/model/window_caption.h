#pragma once

#include <QString>

namespace pk {

// The main window's caption: the companions find the window by it, and messages carry it.
inline const QString& WindowCaption() {
  static const QString caption = QStringLiteral("♪Tovari[Pelkora♪アプリ]");
  return caption;
}

}  // namespace pk
