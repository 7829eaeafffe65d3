#pragma once

#include <cstdint>
#include <vector>

#include "core/text/text.h"

namespace pk {

class ShapingFace;

// One glyph of a shaped text, its origin in font units from the text's start, y downwards.
struct ShapedGlyph {
  uint32_t index = 0;
  double x = 0;
  double y = 0;
  // Drawn turned 90 degrees clockwise about its origin, its baseline running down the column.
  bool turned = false;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  // Extent along the writing, in font units.
  double length = 0;
};

// A column read top to bottom with the face's vertical forms; glyph positions are relative to
// the top of the column's centre line.
ShapedText ShapeColumn(const ShapingFace& typeface, TextView text);

// A line read left to right; glyph positions are relative to its top-left corner.
ShapedText ShapeLine(const ShapingFace& typeface, TextView text);

}  // namespace pk
