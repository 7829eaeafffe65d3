#pragma once

#include <QByteArray>
#include <QString>

#include "core/card/stamp_tool_settings.h"
#include "platform/window_captions.h"

namespace pk {

// The address printer's window, which takes the picture on Shift+F12.
inline const QString kPrinterCaption = WindowCaption();

struct HandOver {
  bool pictureWritten = false;
  bool settingsWritten = false;
  bool delivered = false;
};

// Leaves the picture file in the data folder as pkapp5m.sys, whole or not at all, keeps the
// settings in tovaristmp and, once the picture stands, tells the address printer with
// Shift+F12 ("123_1").
HandOver HandOverPicture(const QString& dataFolder, const QByteArray& picture,
                         const StampToolSettings& settings);

}  // namespace pk
