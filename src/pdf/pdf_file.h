#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "pdf/affine.h"

namespace pk {

class ShapingFace;

// What a placed glyph adds to the page: a picture alone (a glyph of a column, whose text a PDF
// reader could not put in order), a picture that reads back as its character, or its character
// alone, never seen (the text of a column, set as a line down it).
enum class GlyphLayer { Mute, ReadsBack, Unseen };

// What a page holds, in the order it was drawn.
struct PlacedGlyph {
  const ShapingFace* face;
  uint32_t glyph;
  Affine at;
  GlyphLayer layer;
};
struct FilledRectangle {
  double x, y, width, height;
};
using Drawn = std::vector<std::variant<PlacedGlyph, FilledRectangle>>;

// One page written as a PDF file of our own, in millimetres from the page's top-left corner with
// y running down, as the layouts draw. Each face used is embedded once, cut to its glyphs.
class PdfFile {
 public:
  // Places `glyph` of `face` with its em square mapped by `at` (an upright em of size s at (x,
  // y) is {s, 0, 0, -s, x, y}: the glyph's y axis runs up).
  void PlaceGlyph(const ShapingFace& face, uint32_t glyph, const Affine& at, GlyphLayer layer);
  void FillRectangle(double x, double y, double width, double height);

  // Writes the page, `widthMm` x `heightMm`, whole or not at all; false when it could not.
  bool Write(const std::string& path, double widthMm, double heightMm) const;

 private:
  Drawn drawn_;
};

}  // namespace pk
