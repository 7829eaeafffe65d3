#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace pk {

// A stamp picture as the text-image tool leaves it: a vector drawing (SVG, its size in
// millimetres), a raster of at least 600 dots an inch that carries its resolution, or a plain
// bitmap that is as large as its pixels are on the screen. The first two print at the
// printer's own resolution.
class StampImage {
 public:
  StampImage() = default;
  explicit StampImage(QImage bitmap);

  // Reads a picture file whatever its extension; nothing when it holds no picture.
  static std::optional<StampImage> Load(const QString& path);

  bool IsNull() const { return svg_.isEmpty() && image_.isNull(); }
  // Its size on paper in mm; a plain bitmap counts its pixels at the screen's `screenPixelsPerMm`.
  QSizeF NaturalSizeMm(double screenPixelsPerMm) const;
  // Drawn for the screen at `pixels`, smoothed.
  QPixmap ScreenPixmap(QSize pixels) const;
  // The same picture turned a quarter anticlockwise.
  StampImage Turned() const;
  // Its pixels for a page `sizeMm` large, straight RGBA: a bitmap's own, a drawing's at
  // `dotsPerMm`.
  QImage PagePixels(QSizeF sizeMm, double dotsPerMm) const;
  // Draws it to fill `target`, in the painter's units.
  void Paint(QPainter& painter, const QRectF& target) const;

 private:
  QByteArray svg_;
  QSizeF svgSizeMm_;
  QImage image_;
  bool turned_ = false;
};

}  // namespace pk
