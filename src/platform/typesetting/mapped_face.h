#pragma once

#include <hb.h>

#include <QRawFont>
#include <QString>

namespace pk {

// HarfBuzz's face for an installed family, read from the face's file mapped into memory rather
// than from table copies, with the glyphs' boxes in place of their outlines (glyph_boxes.h): a
// column's vertical metrics reach into the outlines, which in a Japanese face are megabytes. Null
// when the file the system sets the family from cannot be found or is not the face `outlines`
// holds.
hb_face_t* MappedFace(const QString& family, const QRawFont& outlines);

}  // namespace pk
