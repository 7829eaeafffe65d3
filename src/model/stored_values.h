#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pk {

// A stored switch: 0 or 1; any other value, or none, says nothing.
std::optional<bool> StoredSwitch(const std::optional<double>& stored);

// The typeface line's entry in the sorted typeface list: a name, or in older versions' files
// the list position; nothing when it names none.
std::optional<int> StoredFaceIndex(const QStringList& faces, const QString& face);

}  // namespace pk
