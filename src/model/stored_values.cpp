/*
 * Reads values kept in settings back into what they stand for, and gives nothing when a stored
 * value fits none. A typeface line is matched by name, or, when it is short, read as a position in
 * the list.
 */
#include "model/stored_values.h"

#include "core/text/number_text.h"

namespace pk {

std::optional<bool> StoredSwitch(const std::optional<double>& stored) {
  if (!stored || (*stored != 0 && *stored != 1)) return std::nullopt;
  return *stored == 1;
}

std::optional<int> StoredFaceIndex(const QStringList& faces, const QString& face) {
  // A line holding this text is looked up by name, and its last entry in the list is taken.
  if (face.contains(QStringLiteral("メイリオ"))) {
    const qsizetype index = faces.lastIndexOf(face);
    if (index >= 0) return static_cast<int>(index);
    return std::nullopt;
  }
  // A line under five characters is read as the list position its leading number gives, kept
  // within the list's first and last index.
  if (face.size() < 5) {
    const auto position = WholeNumber(LeadingNumber(face.toStdU32String()), 0, faces.size() - 1);
    if (position) return static_cast<int>(*position);
    return std::nullopt;
  }
  const qsizetype index = faces.indexOf(face);
  if (index >= 0) return static_cast<int>(index);
  return std::nullopt;
}

}  // namespace pk
