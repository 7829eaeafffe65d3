#include "core/card/stamp_placement.h"

namespace pk {

MmRect StampOnPage(bool vertical, const MmRect& onPreview, double frameWidth, double previewScale,
                   double originX, double originY) {
  const double width = onPreview.width / previewScale;
  const double height = onPreview.height / previewScale;
  if (!vertical)
    return {onPreview.x / previewScale + originX, onPreview.y / previewScale + originY, width,
            height};
  return {onPreview.y / previewScale + originY,
          (frameWidth - onPreview.x - onPreview.width) / previewScale + originX, height, width};
}

}  // namespace pk
