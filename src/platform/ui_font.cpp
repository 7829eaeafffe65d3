#include "platform/ui_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace pk {

void UseJapaneseUiFont() {
  for (const char* family : {"IPAexGothic", "IPAGothic", "IPAPGothic"}) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      QFont font(QString::fromLatin1(family), 9);
      QApplication::setFont(font);
      return;
    }
  }
}

}  // namespace pk
