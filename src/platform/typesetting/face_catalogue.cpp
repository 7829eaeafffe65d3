#include "platform/typesetting/face_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <string_view>

#include "core/text/bounded_file.h"
#include "core/text/safe_write.h"
#include "platform/folders.h"
#include "platform/typesetting/face_files.h"
#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

// A kept list is a digest line and a few dozen names; anything larger is not one.
constexpr size_t kMaxKeptList = 64 * 1024;

QStringList JapaneseFamilies() {
  QStringList families;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
    if (!QFontDatabase::isPrivateFamily(family)) families.append(family);
  return families;
}

// The kept list when it was made from the same files: its first line is their digest, each
// further line one of `families`.
std::optional<QStringList> ReadKept(const QString& path, const QByteArray& digest,
                                    const QStringList& families) {
  const BoundedFile file = ReadBoundedFile(path.toStdString(), kMaxKeptList);
  if (file.state != BoundedFileState::Read) return std::nullopt;
  const QStringList lines = QString::fromStdString(file.bytes).split(u'\n');
  if (lines.value(0) != QString::fromLatin1(digest) || lines.last() != QString())
    return std::nullopt;
  QStringList faces = lines.mid(1, lines.size() - 2);
  for (const QString& face : faces)
    if (!families.contains(face)) return std::nullopt;
  return faces;
}

QStringList WithVerticalForms(const QStringList& families) {
  QStringList faces;
  for (const QString& family : families) {
    const std::unique_ptr<Typeface> typeface = Typeface::Open(family);
    if (typeface && typeface->HasVerticalForms()) faces.append(family);
  }
  faces.sort();
  return faces;
}

}  // namespace

SystemFaceCatalogue::SystemFaceCatalogue(QString keptList) : keptList_(std::move(keptList)) {}

QString SystemFaceCatalogue::DefaultKeptList() {
  return CacheFolder() + QStringLiteral("/vertical-faces");
}

QStringList SystemFaceCatalogue::VerticalFaces() {
  if (faces_) return *faces_;
  const QStringList families = JapaneseFamilies();
  const QByteArray digest = FaceFilesDigest(families);
  if ((faces_ = ReadKept(keptList_, digest, families))) return *faces_;
  faces_ = WithVerticalForms(families);
  // A list that cannot be kept is made again at the next start.
  QByteArray kept = digest + '\n';
  for (const QString& face : *faces_) kept += face.toUtf8() + '\n';
  if (QDir().mkpath(QFileInfo(keptList_).path()))
    WriteFileSafely(keptList_.toStdString(), std::string_view(kept.constData(), kept.size()));
  return *faces_;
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
