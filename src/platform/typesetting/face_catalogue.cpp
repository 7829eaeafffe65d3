#include "platform/typesetting/face_catalogue.h"

#include <QFontDatabase>

#include "platform/folders.h"
#include "platform/typesetting/kept_face_list.h"
#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

QStringList JapaneseFamilies() {
  QStringList families;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
    if (!QFontDatabase::isPrivateFamily(family)) families.append(family);
  return families;
}

}  // namespace

QString FaceCatalogue::DefaultFace() {
  const QStringList faces = VerticalFaces();
  // The list names a face in the interface's language when the face carries such a name.
  for (const char* family : {"IPAex明朝", "IPAexMincho", "IPAexゴシック", "IPAexGothic"}) {
    QString name = QString::fromUtf8(family);
    if (faces.contains(name)) return name;
  }
  return faces.value(0);
}

SystemFaceCatalogue::SystemFaceCatalogue(QString keptList) : keptList_(std::move(keptList)) {}

QString SystemFaceCatalogue::DefaultKeptList() {
  return CacheFolder() + QStringLiteral("/vertical-faces");
}

QStringList SystemFaceCatalogue::VerticalFaces() {
  if (!faces_) {
    faces_ = KeptOrMadeFaceList(keptList_, JapaneseFamilies(), [](const QString& family) {
      const std::unique_ptr<Typeface> typeface = Typeface::Open(family);
      return typeface && typeface->HasVerticalForms();
    });
  }
  return *faces_;
}

}  // namespace pk
