#pragma once

#include <string>
#include <vector>

#include "core/barcode/barcode_placement.h"
#include "layout/layout_input.h"
#include "layout/recording_surface.h"

namespace pk {

// A customer barcode placed on the paper: its characters as the manual writes them, its bars,
// the box they fill in paper millimetres (x from the left edge, y from the top), its size and
// which way it runs.
struct BarcodeOnPaper {
  std::string text;
  std::vector<Bar> bars;
  MmRect box;
  double points = kBarcodePoints;
  BarcodeRun run = BarcodeRun::Across;
};

// Fills every bar as a black rectangle where the box lies; `turned` for the printer's page of
// vertical writing.
void DrawBarcode(DrawingSurface& surface, const LayoutInput& input, const BarcodeOnPaper& barcode,
                 bool turned);

// The rectangles the texts drawn on the preview page cover, in paper millimetres: a line from its
// top-left corner, a column from its top-right corner.
std::vector<MmRect> TextExtents(const std::vector<DrawnText>& drawn, TextShaper& shaper);

// The smallest rectangle around all of them; an empty one for none.
MmRect Around(const std::vector<MmRect>& rects);

}  // namespace pk
