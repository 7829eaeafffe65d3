#pragma once

#include <hb.h>

#include <QRawFont>
#include <QString>
#include <optional>

#include "platform/typesetting/face_files.h"

namespace pk {

// HarfBuzz's face for an installed family, read from the face's file mapped into memory rather
// than from table copies, with the glyphs' boxes in place of their outlines (glyph_boxes.h): a
// column's vertical metrics reach into the outlines, which in a Japanese face are megabytes. Null
// when none of the files the system lists for the family holds the face `outlines` holds.
hb_face_t* MappedFace(const QString& family, const QRawFont& outlines);

// The file of those that hold `family` that holds the face `outlines` holds, the one Qt opened:
// the same header (its checksum and dates) and the same profile (its glyph count).
std::optional<FaceFile> FileOfFace(const QString& family, const QRawFont& outlines);

}  // namespace pk
