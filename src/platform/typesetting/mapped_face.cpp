/*
 * Finds which of a family's files holds the face Qt opened by comparing their head and maxp
 * tables. It then opens that file, maps it whole into a blob and builds HarfBuzz's face from the
 * blob. The open descriptor passes with the face to WithGlyphBoxes, which keeps it or closes it.
 */
#include "platform/typesetting/mapped_face.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

#include "platform/typesetting/glyph_boxes.h"
#include "platform/typesetting/mapped_blob.h"

namespace pk {
namespace {

// Whether HarfBuzz's face has the header and the profile of the one Qt opened, both a few dozen
// bytes.
bool SameFace(hb_face_t* face, const QRawFont& outlines) {
  for (const char* tag : {"head", "maxp"}) {
    hb_blob_t* table = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(table, &length);
    // A missing or empty table counts as different, so two faces that both lack it never match.
    const bool same = length > 0 && outlines.fontTable(tag) == QByteArray(bytes, length);
    hb_blob_destroy(table);
    if (!same) return false;
  }
  return true;
}

}  // namespace

std::optional<FaceFile> FileOfFace(const QString& family, const QRawFont& outlines) {
  for (const FaceFile& file : FaceFilesOf(family)) {
    // Each candidate is loaded only to compare its two tables; a file that cannot be read is
    // skipped.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.constData());
    if (!blob) continue;
    hb_face_t* face = hb_face_create(blob, unsigned(file.index));
    // The face holds its own reference to the blob, so the blob can be let go here.
    hb_blob_destroy(blob);
    const bool same = SameFace(face, outlines);
    hb_face_destroy(face);
    if (same) return file;
  }
  return std::nullopt;
}

hb_face_t* MappedFace(const QString& family, const QRawFont& outlines) {
  const std::optional<FaceFile> file = FileOfFace(family, outlines);
  if (!file) return nullptr;
  // The file is opened again with a descriptor of its own, which stays open past the mapping for
  // WithGlyphBoxes to read boxes from.
  const int opened = open(file->path.constData(), O_RDONLY | O_CLOEXEC);
  if (opened < 0) return nullptr;
  struct stat status {};
  hb_blob_t* blob =
      fstat(opened, &status) == 0 ? MappedBlob(opened, size_t(status.st_size)) : nullptr;
  // Nothing has been handed on yet when fstat or the mapping fails, so the descriptor is closed
  // here.
  if (!blob) {
    close(opened);
    return nullptr;
  }
  hb_face_t* face = hb_face_create(blob, unsigned(file->index));
  hb_blob_destroy(blob);
  // From here WithGlyphBoxes owns both the face and the descriptor, and closes the file itself
  // when it has no use for it.
  return WithGlyphBoxes(face, opened);
}

}  // namespace pk
