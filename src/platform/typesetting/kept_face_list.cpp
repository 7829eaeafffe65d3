#include "platform/typesetting/kept_face_list.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <string_view>

#include "core/text/bounded_file.h"
#include "core/text/safe_write.h"
#include "platform/typesetting/face_files.h"

namespace pk {
namespace {

// A kept list is a digest line and a few dozen names; anything larger is not one.
constexpr size_t kMaxKeptList = 64 * 1024;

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

}  // namespace

QStringList KeptOrMadeFaceList(const QString& keptList, const QStringList& japaneseFamilies,
                               const std::function<bool(const QString&)>& hasVerticalForms) {
  const QByteArray digest = FaceFilesDigest(japaneseFamilies);
  if (std::optional<QStringList> kept = ReadKept(keptList, digest, japaneseFamilies)) return *kept;
  QStringList faces;
  for (const QString& family : japaneseFamilies)
    if (hasVerticalForms(family)) faces.append(family);
  faces.sort();
  // A list that cannot be kept is made again at the next start.
  QByteArray kept = digest + '\n';
  for (const QString& face : faces) kept += face.toUtf8() + '\n';
  if (QDir().mkpath(QFileInfo(keptList).path()))
    WriteFileSafely(keptList.toStdString(), std::string_view(kept.constData(), kept.size()));
  return faces;
}

}  // namespace pk
