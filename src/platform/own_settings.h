#pragma once

#include <QString>
#include <QVariant>

namespace pk {

// Stores one of the program's own settings (OwnSettingsFile()) in Qt's INI form through the safe
// writer: Qt's own settings writer writes through a link planted at the file. False, with the
// old file as it was, when the file cannot be written or is far larger than settings are.
bool StoreOwnSetting(const QString& key, const QVariant& value);

}  // namespace pk
