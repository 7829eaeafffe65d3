#pragma once

#include <QString>
#include <functional>

#include "core/postal/postal_entry.h"

namespace pk {

class MessageBox;

enum class HandOverOutcome {
  Cancelled,   // the user kept the search open rather than lose a character
  Failed,      // ynoC.sys could not be written
  Delivered,   // the calling window has the key message
  CallerGone,  // the result waits in ynoC.sys for Shift+F9
};

// Hands the chosen entry to the window that asked: ynoC.sys in the data folder (code, address),
// then Shift+F9 as a key message to the caller's caption. `leaving` runs just before the message
// goes, so the search is out of the way while the window may ask its question.
HandOverOutcome HandOver(const PostalEntry& entry, const QString& caption,
                         const QString& dataFolder, MessageBox& messages,
                         const std::function<void()>& leaving);

// The title of the search's own windows and messages.
inline const QString kKazeyomiCaption = QStringLiteral("♪Kazeyomi[Pelkora♪アプリ]");

}  // namespace pk
