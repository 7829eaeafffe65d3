#include "picture_file.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

namespace pk {
namespace {

// Coordinates to the micrometre, with no trailing zeros.
QByteArray Number(double value) {
  QByteArray text = QByteArray::number(std::round(value * 1000) / 1000, 'f', 3);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text == "-0" ? QByteArray("0") : text;
}

QByteArray Point(const QPointF& point) {
  return Number(point.x()) + ' ' + Number(point.y());
}

// The outline as SVG path data: moves, lines and cubic curves, each figure closed.
QByteArray PathData(const QPainterPath& path) {
  QByteArray data;
  for (int k = 0; k < path.elementCount(); ++k) {
    const QPainterPath::Element element = path.elementAt(k);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        if (!data.isEmpty()) data += "Z";
        data += "M" + Point(element);
        break;
      case QPainterPath::LineToElement:
        data += "L" + Point(element);
        break;
      case QPainterPath::CurveToElement:
        data += "C" + Point(element) + ' ' + Point(path.elementAt(k + 1)) + ' ' +
                Point(path.elementAt(k + 2));
        k += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  if (!data.isEmpty()) data += "Z";
  return data;
}

}  // namespace

QByteArray StampSvg(const StampMark& mark) {
  const QByteArray width = Number(mark.size.width());
  const QByteArray height = Number(mark.size.height());
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
  for (const StampShape& shape : mark.shapes) {
    svg += "<path fill=\"" + shape.colour.name().toLatin1() + "\" fill-rule=\"" +
           (shape.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\"" +
           PathData(shape.path) + "\"/>\n";
  }
  return svg + "</svg>\n";
}

QImage StampRaster(const StampMark& mark) {
  const QSize pixels(qCeil(mark.size.width() * kRasterDotsPerMm),
                     qCeil(mark.size.height() * kRasterDotsPerMm));
  QImage raster(pixels, QImage::Format_ARGB32_Premultiplied);
  raster.fill(Qt::transparent);
  const int dotsPerMetre = qRound(kRasterDotsPerMm * 1000);
  raster.setDotsPerMeterX(dotsPerMetre);
  raster.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&raster);
  painter.scale(kRasterDotsPerMm, kRasterDotsPerMm);
  PaintStampMark(painter, mark);
  return raster;
}

QByteArray StampPictureFile(const StampMark& mark, bool raster) {
  if (!raster) return StampSvg(mark);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  StampRaster(mark).save(&buffer, "PNG");
  return png;
}

}  // namespace pk
