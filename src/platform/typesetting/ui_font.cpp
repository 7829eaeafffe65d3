#include "platform/typesetting/ui_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace pk {

void UseJapaneseUiFont() {
  // The installed families are listed, not asked for one by one: asking first runs the name
  // through fontconfig's substitutions, a million instructions at every start.
  const QStringList installed = QFontDatabase::families();
  for (const char* family : {"IPAexGothic", "IPAGothic", "IPAPGothic"}) {
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) {
      QFont font(QString::fromLatin1(family), 9);
      QGuiApplication::setFont(font);
      return;
    }
  }
}

QFont WithRareKanjiFaces(const QFont& font) {
  QFont extended = font;
  // A gothic first, to match the interface face where the desktop has one; IPAmj Mincho is the
  // one the set-up installs.
  extended.setFamilies(font.families() + QStringList{QStringLiteral("Noto Sans CJK JP"),
                                                     QStringLiteral("IPAmjMincho")});
  return extended;
}

}  // namespace pk
