#include "platform/mapped_face.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>

namespace pk {
namespace {

// The file and the face's index in it that the system sets `family` from in its regular style,
// as the window's fonts are matched.
bool FaceFile(const QString& family, QByteArray& file, int& index) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* path = nullptr;
  const bool found = match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                     FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch;
  if (found) file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  return found;
}

// Whether HarfBuzz's face is the one Qt opened: the same header (its checksum and dates) and
// the same profile (its glyph count), both a few dozen bytes.
bool SameFace(hb_face_t* face, const QRawFont& outlines) {
  for (const char* tag : {"head", "maxp"}) {
    hb_blob_t* table = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(table, &length);
    const bool same = length > 0 && outlines.fontTable(tag) == QByteArray(bytes, length);
    hb_blob_destroy(table);
    if (!same) return false;
  }
  return true;
}

}  // namespace

hb_face_t* MappedFace(const QString& family, const QRawFont& outlines) {
  QByteArray file;
  int index = 0;
  if (!FaceFile(family, file, index)) return nullptr;
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.constData());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, unsigned(index));
  hb_blob_destroy(blob);
  if (SameFace(face, outlines)) return face;
  hb_face_destroy(face);
  return nullptr;
}

}  // namespace pk
