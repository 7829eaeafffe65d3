#include "platform/stamp_image.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace pk {
namespace {

// 600 dots an inch, a little rounded down as picture files store whole dots a metre.
constexpr double kFineDotsPerMetre = 600 / 0.0254 - 1;
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

bool IsFine(const QImage& image) {
  return image.dotsPerMeterX() >= kFineDotsPerMetre && image.dotsPerMeterY() >= kFineDotsPerMetre;
}

// A length of the drawing's root element in mm; nothing for a relative or unknown unit.
std::optional<double> LengthInMm(QStringView length) {
  static const struct {
    const char* unit;
    double mm;
  } units[] = {{"mm", 1},         {"cm", 10},       {"in", 25.4},
               {"pt", 25.4 / 72}, {"pc", 25.4 / 6}, {"px", 25.4 / 96}};
  length = length.trimmed();
  for (const auto& unit : units) {
    const QString name = QString::fromLatin1(unit.unit);
    if (!length.endsWith(name)) continue;
    bool ok = false;
    const double value = length.chopped(name.size()).toDouble(&ok);
    if (ok && value > 0) return value * unit.mm;
    return std::nullopt;
  }
  bool ok = false;
  const double pixels = length.toDouble(&ok);
  if (ok && pixels > 0) return pixels * 25.4 / 96;
  return std::nullopt;
}

// The width and height the drawing's root element gives itself.
std::optional<QSizeF> SvgSizeMm(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  while (reader.readNextStartElement()) {
    if (reader.name() != QLatin1String("svg")) return std::nullopt;
    const auto width = LengthInMm(reader.attributes().value(QLatin1String("width")));
    const auto height = LengthInMm(reader.attributes().value(QLatin1String("height")));
    if (!width || !height) return std::nullopt;
    return QSizeF(*width, *height);
  }
  return std::nullopt;
}

}  // namespace

StampImage::StampImage(QImage bitmap) : image_(std::move(bitmap)) {}

std::optional<StampImage> StampImage::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  StampImage picture;
  if (const auto size = SvgSizeMm(bytes); size && QSvgRenderer(bytes).isValid()) {
    picture.svg_ = bytes;
    picture.svgSizeMm_ = *size;
    return picture;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  picture.image_ = reader.read();
  if (picture.image_.isNull()) return std::nullopt;
  return picture;
}

QSizeF StampImage::NaturalSizeMm(double screenPixelsPerMm) const {
  if (!svg_.isEmpty()) return turned_ ? svgSizeMm_.transposed() : svgSizeMm_;
  if (IsFine(image_))
    return QSizeF(image_.width() * 1000.0 / image_.dotsPerMeterX(),
                  image_.height() * 1000.0 / image_.dotsPerMeterY());
  return QSizeF(image_.width(), image_.height()) / screenPixelsPerMm;
}

QPixmap StampImage::ScreenPixmap(QSize pixels) const {
  // A plain bitmap is shown pixel for pixel, as it always was.
  if (svg_.isEmpty() && !IsFine(image_)) return QPixmap::fromImage(image_);
  QImage screen(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::transparent);
  QPainter painter(&screen);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  Paint(painter, QRectF(QPointF(0, 0), QSizeF(screen.size())));
  painter.end();
  return QPixmap::fromImage(screen);
}

StampImage StampImage::Turned() const {
  StampImage turned = *this;
  if (svg_.isEmpty())
    turned.image_ = image_.transformed(QTransform().rotate(-90));
  else
    turned.turned_ = !turned_;
  return turned;
}

QImage StampImage::PagePixels(QSizeF sizeMm, double dotsPerMm) const {
  if (svg_.isEmpty()) return image_.convertToFormat(QImage::Format_RGBA8888);
  const QSize dots = (sizeMm * dotsPerMm).toSize().expandedTo(QSize(1, 1));
  QImage page(dots, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::transparent);
  QPainter painter(&page);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  Paint(painter, QRectF(QPointF(0, 0), QSizeF(dots)));
  painter.end();
  return page.convertToFormat(QImage::Format_RGBA8888);
}

void StampImage::Paint(QPainter& painter, const QRectF& target) const {
  if (svg_.isEmpty()) {
    painter.drawImage(target, image_);
    return;
  }
  QSvgRenderer renderer(svg_);
  painter.save();
  QRectF upright = target;
  if (turned_) {
    // The drawing's top-right corner comes to the target's top-left corner.
    painter.translate(target.left(), target.bottom());
    painter.rotate(-90);
    upright = QRectF(0, 0, target.height(), target.width());
  }
  renderer.render(&painter, upright);
  painter.restore();
}

}  // namespace pk
