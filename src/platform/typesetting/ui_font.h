#pragma once

#include <QFont>

namespace pk {

// Sets the program's own Japanese interface face, since Qt's fallback depends on the locale and
// may set Japanese in a Chinese face.
void UseJapaneseUiFont();

// The font given, followed by Japanese faces that hold kanji beyond the code page, such as 𠮷, for
// the widgets that show text read from other programs' lists. Each character missing from the
// font is taken from the first of them that has it, not from whatever face the system sorts first.
QFont WithRareKanjiFaces(const QFont& font);

}  // namespace pk
