#include "model/stored_values.h"

#include <cmath>

#include "core/number_text.h"

namespace pk {

std::optional<int> StoredWholeNumber(const std::optional<double>& stored, int limit) {
  if (!stored) return std::nullopt;
  const double value = std::nearbyint(*stored);
  if (value < 0 || value > limit) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<bool> StoredSwitch(const std::optional<double>& stored) {
  if (!stored || (*stored != 0 && *stored != 1)) return std::nullopt;
  return *stored == 1;
}

std::optional<int> StoredFaceIndex(const QStringList& faces, const QString& face) {
  if (face.contains(QStringLiteral("メイリオ"))) {
    const qsizetype index = faces.lastIndexOf(face);
    if (index >= 0) return static_cast<int>(index);
    return std::nullopt;
  }
  if (face.size() < 5)
    return StoredWholeNumber(LeadingNumber(face.toStdU32String()),
                             static_cast<int>(faces.size()) - 1);
  const qsizetype index = faces.indexOf(face);
  if (index >= 0) return static_cast<int>(index);
  return std::nullopt;
}

}  // namespace pk
