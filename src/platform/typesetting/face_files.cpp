#include "platform/typesetting/face_files.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <algorithm>
#include <vector>

namespace pk {

std::vector<FaceFile> FaceFilesOf(const QString& family) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::vector<FaceFile> files;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) == FcResultMatch)
      files.push_back({QByteArray(reinterpret_cast<const char*>(path)), index});
  }
  if (fonts) FcFontSetDestroy(fonts);
  return files;
}

QByteArray FaceFilesDigest(const QStringList& families) {
  std::vector<QByteArray> entries;
  FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    const FcPattern* font = fonts->fonts[i];
    bool held = false;
    FcChar8* family = nullptr;
    for (int n = 0; !held && FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n)
      held = families.contains(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    FcChar8* path = nullptr;
    if (!held || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
    struct stat status {};
    const char* file = reinterpret_cast<const char*>(path);
    stat(file, &status);
    entries.push_back(QByteArray(file) + '\t' + QByteArray::number(qint64(status.st_size)) + '\t' +
                      QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.' +
                      QByteArray::number(qint64(status.st_mtim.tv_nsec)));
  }
  std::sort(entries.begin(), entries.end());
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& family : families) hash.addData((family + u'\n').toUtf8());
  for (const QByteArray& entry : entries) hash.addData(entry + '\n');
  return hash.result().toHex();
}

}  // namespace pk
