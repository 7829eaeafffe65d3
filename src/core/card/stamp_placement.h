#pragma once

namespace pk {

// A rectangle in millimetres.
struct MmRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Where the stamp picture placed on the preview lands on the printer page: its preview
// position and size (preview millimetres, inside a frame `frameWidth` wide) turned back into
// paper millimetres, plus the origins. On the landscape page of vertical writing the turned
// picture stands at its top edge's distance down the paper and its right edge's distance from
// the paper's right edge.
MmRect StampOnPage(bool vertical, const MmRect& onPreview, double frameWidth, double previewScale,
                   double originX, double originY);

}  // namespace pk
