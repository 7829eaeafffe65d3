#include "platform/typesetting/mapped_face.h"

#include <QByteArray>

#include "platform/typesetting/face_files.h"

namespace pk {
namespace {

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
  const std::optional<FaceFile> file = FaceFileOf(family);
  if (!file) return nullptr;
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file->path.constData());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, unsigned(file->index));
  hb_blob_destroy(blob);
  if (SameFace(face, outlines)) return face;
  hb_face_destroy(face);
  return nullptr;
}

}  // namespace pk
