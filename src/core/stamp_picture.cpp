#include "core/stamp_picture.h"

#include <cmath>

namespace pk {

int StampSizeFigure(double width, double height, bool landscape) {
  const double side = landscape ? height : width;
  // A hair over the product keeps 0.18 x 100 at 18 whatever the rounding of 0.18.
  return static_cast<int>(std::floor(side * 18 / 100 + 1e-9));
}

std::vector<Text> StampToolSettingsLines() {
  std::vector<Text> lines(4);
  lines.insert(lines.end(), {U"0.00tovari", U"ＭＳ Ｐゴシック", U"20"});
  lines.insert(lines.end(), 7, U" 0 ");
  lines.insert(lines.end(), {U" 1 ", U" 255 "});
  lines.insert(lines.end(), 3, U" 16777215 ");
  lines.insert(lines.end(), {U" 255 ", U"&%$# 重要書類在中 &%$#", U"[TextEnd]"});
  return lines;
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
