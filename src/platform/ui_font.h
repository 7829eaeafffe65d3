#pragma once

namespace pk {

// Sets the program's own Japanese interface face, since Qt's fallback depends on the locale and
// may set Japanese in a Chinese face.
void UseJapaneseUiFont();

}  // namespace pk
