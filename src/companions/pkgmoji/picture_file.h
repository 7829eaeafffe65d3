#pragma once

#include <QByteArray>
#include <QImage>

#include "stamp_mark.h"

namespace pk {

// The resolution of the raster kind: fine enough to print as sharp as the printer's own text.
inline constexpr double kRasterDotsPerMm = 600 / 25.4;

// The mark as an SVG drawing: its width and height in mm, its shapes as filled paths.
QByteArray StampSvg(const StampMark& mark);

// The mark drawn at 600 dots an inch, the resolution stored with the pixels.
QImage StampRaster(const StampMark& mark);

// The picture file handed to the address printer: the drawing, or the raster as PNG.
QByteArray StampPictureFile(const StampMark& mark, bool raster);

}  // namespace pk
