#include "platform/face_catalogue.h"

#include <QFontDatabase>

#include "platform/typeface.h"

namespace pk {

QStringList SystemFaceCatalogue::VerticalFaces() {
  if (faces_) return *faces_;
  QStringList& faces = faces_.emplace();
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    const std::unique_ptr<Typeface> typeface = Typeface::Open(family);
    if (typeface && typeface->HasVerticalForms()) faces.append(family);
  }
  faces.sort();
  return faces;
}

QString SystemFaceCatalogue::DefaultFace() {
  const QStringList faces = VerticalFaces();
  // Qt names a face in the interface's language when the face carries such a name.
  for (const char* family : {"IPAex明朝", "IPAexMincho", "IPAexゴシック", "IPAexGothic"}) {
    QString name = QString::fromUtf8(family);
    if (faces.contains(name)) return name;
  }
  return faces.value(0);
}

}  // namespace pk
