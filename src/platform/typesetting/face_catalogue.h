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
  // The window's own typeface: IPAex Mincho, else IPAex Gothic, under whichever of its names
  // the list gives, else the list's first face.
  virtual QString DefaultFace();
};

// The faces as Qt's font database lists them, each opened to look for its vertical forms; the
// list is kept in `keptList` (kept_face_list.h), the user's cache folder unless told.
class SystemFaceCatalogue : public FaceCatalogue {
 public:
  explicit SystemFaceCatalogue(QString keptList = DefaultKeptList());
  QStringList VerticalFaces() override;

  static QString DefaultKeptList();

 private:
  QString keptList_;
  std::optional<QStringList> faces_;
};

}  // namespace pk
