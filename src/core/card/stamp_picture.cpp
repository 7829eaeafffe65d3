#include "core/card/stamp_picture.h"

#include <cmath>

namespace pk {

int StampSizeFigure(double width, double height, bool landscape) {
  const double side = landscape ? height : width;
  // A hair over the product keeps 0.18 x 100 at 18 whatever the rounding of 0.18.
  return static_cast<int>(std::floor(side * 18 / 100 + 1e-9));
}

MmRect StampPicturePlace(bool vertical, bool landscape, double width, double height,
                         double previewScale, double pictureWidth, double pictureHeight) {
  double across = 0.3;
  double down = landscape ? 0.7 : 0.6;
  if (vertical) {
    across = 0.1;
    down = 0.4;
  }
  return {across * width * previewScale, down * height * previewScale, pictureWidth, pictureHeight};
}

}  // namespace pk
