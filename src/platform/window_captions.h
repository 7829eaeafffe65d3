#pragma once

#include <QString>

namespace pk {

// The windows' captions: the programs find each other's windows by them, and key messages go to
// them.
inline const QString& WindowCaption() {
  static const QString caption = QStringLiteral("♪Tovari[Pelkora♪アプリ]");
  return caption;
}
inline const QString& AddressBookCaption() {
  static const QString caption = QStringLiteral("♪Kasane[Pelkora♪アプリ]");
  return caption;
}

}  // namespace pk
