#pragma once

namespace pk {

// Loads Qt's own Japanese texts, so that the buttons of message boxes and dialogs read
// はい/いいえ/OK/キャンセル like the rest of the interface. Returns whether they were found.
bool UseJapaneseQtTexts();

}  // namespace pk
