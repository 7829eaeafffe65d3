#include "layout/barcode_drawing.h"

#include <algorithm>

#include "layout/paper_axes.h"

namespace pk {

void DrawBarcode(DrawingSurface& surface, const LayoutInput& input, const BarcodeOnPaper& barcode,
                 bool turned) {
  for (const MmRect& bar : BarRectangles(barcode.bars, barcode.box, barcode.points, barcode.run)) {
    const MmRect on = PaperToSurface(input, bar, turned);
    surface.FillRectangle(on.x, on.y, on.width, on.height);
  }
}

std::vector<MmRect> TextExtents(const std::vector<DrawnText>& drawn, TextShaper& shaper) {
  std::vector<MmRect> rects;
  for (const DrawnText& text : drawn) {
    if (text.text.empty()) continue;
    const double length = shaper.LineLength(text.face, text.size, text.text);
    const double breadth = shaper.LineHeight(text.face, text.size);
    rects.push_back(text.vertical ? MmRect{text.x - breadth, text.y, breadth, length}
                                  : MmRect{text.x, text.y, length, breadth});
  }
  return rects;
}

MmRect Around(const std::vector<MmRect>& rects) {
  if (rects.empty()) return {};
  double left = rects[0].x, top = rects[0].y;
  double right = left + rects[0].width, bottom = top + rects[0].height;
  for (const MmRect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace pk
