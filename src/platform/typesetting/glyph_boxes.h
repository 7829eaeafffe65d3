#pragma once

#include <hb.h>

namespace pk {

// HarfBuzz places a glyph in a column by the box at the start of its TrueType outline. Read from
// the face's file mapped whole, each box pulls a stretch of outlines into memory with it, about a
// megabyte for one card's columns. A face with glyph boxes hands HarfBuzz the boxes alone instead,
// each read from the file the first time a glyph needs it; its other tables are the file's own.

// Takes over `face`, mapped from the file open as `file`, and `file` itself: a face with glyph
// boxes, or `face` alone (with `file` closed) when its outlines are not TrueType's.
hb_face_t* WithGlyphBoxes(hb_face_t* face, int file);

// The font to shape `face` with; for a face with glyph boxes, one that reads a glyph's box before
// HarfBuzz looks at it.
hb_font_t* FontReadingGlyphBoxes(hb_face_t* face);

}  // namespace pk
