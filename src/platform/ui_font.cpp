/*
 * Sets the application font, at 9 points, to the first of three IPA gothic families installed;
 * otherwise Qt's default stays.
 */
#include "platform/ui_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace pk {

void UseJapaneseUiFont() {
  for (const char* family : {"IPAexGothic", "IPAGothic", "IPAPGothic"}) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      QFont font(QString::fromLatin1(family), 9);
      QGuiApplication::setFont(font);
      return;
    }
  }
}

}  // namespace pk
