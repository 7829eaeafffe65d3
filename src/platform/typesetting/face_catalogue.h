#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pk {

// The typefaces offered for the address: installed faces that can set Japanese and have a
// vertical variant (a `vert` substitution), which is what the "@" face names stand for.
class FaceCatalogue {
 public:
  virtual ~FaceCatalogue() = default;
  virtual QStringList VerticalFaces() = 0;
  // The window's own typeface: a Japanese face with a vertical variant.
  virtual QString DefaultFace() = 0;
};

// Opening every Japanese face to look for its vertical forms is the slow part of a start, so the
// list is made once and kept in `keptList` (the user's cache folder unless told) beside a digest
// of the faces' files; a start whose faces have the same files reads it back.
class SystemFaceCatalogue : public FaceCatalogue {
 public:
  explicit SystemFaceCatalogue(QString keptList = DefaultKeptList());
  QStringList VerticalFaces() override;
  QString DefaultFace() override;

  static QString DefaultKeptList();

 private:
  QString keptList_;
  std::optional<QStringList> faces_;
};

}  // namespace pk
