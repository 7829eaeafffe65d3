#include "stamp_mark.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "layout/text_shaper.h"
#include "platform/typesetting/text_shaping.h"
#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

constexpr double kCondensed = 0.8;  // width of condensed letters across the writing

// The letters as one outline in mm, the writing starting at (0, 0): a column's centre line runs
// down x = 0, a line's top edge along y = 0.
QPainterPath LetterOutlines(const StampToolSettings& settings, bool vertical, Typeface& typeface,
                            double em) {
  const ShapedText shaped =
      vertical ? ShapeColumn(typeface, settings.text) : ShapeLine(typeface, settings.text);
  // At one pixel a font unit the outlines come out in font units, free of any rounding.
  const QRawFont& outlines = typeface.AtPixelSize(typeface.UnitsPerEm());
  const double scale = em / typeface.UnitsPerEm();
  QPainterPath letters;
  letters.setFillRule(Qt::WindingFill);
  for (size_t k = 0; k < shaped.glyphs.size(); ++k) {
    const ShapedGlyph& glyph = shaped.glyphs[k];
    const double extra = settings.spacing * static_cast<double>(k);
    QTransform place;
    place.translate(glyph.x * scale + (vertical ? 0 : extra),
                    glyph.y * scale + (vertical ? extra : 0));
    place.scale(scale, scale);
    if (glyph.turned) place.rotate(90);
    letters.addPath(place.map(outlines.pathForGlyph(glyph.index)));
  }
  return letters;
}

QPainterPath Outline(const QPainterPath& shape, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(Qt::MiterJoin);
  return stroker.createStroke(shape);
}

QPainterPath FrameShape(const StampToolSettings& settings, const QRectF& rect, double em) {
  QPainterPath shape;
  if (settings.frameShape == StampFrame::Circle)
    shape.addEllipse(rect);
  else if (settings.roundedCorners)
    shape.addRoundedRect(rect, em * 0.3, em * 0.3);
  else
    shape.addRect(rect);
  return shape;
}

// A circle's frame passes through the corners of the box it rounds.
QRectF AroundBox(const StampToolSettings& settings, const QRectF& box) {
  if (settings.frameShape != StampFrame::Circle) return box;
  const double grow = std::sqrt(2.0);
  const QSizeF size = box.size() * grow;
  return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace

QColor WindowsColour(long value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

long WindowsColourOf(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (static_cast<long>(colour.blue()) << 16);
}

QString StampFaceName(const Text& name, const QStringList& installed) {
  QString family = QString::fromStdU32String(name);
  if (installed.contains(family)) return family;
  const bool gothic = family.contains(QStringLiteral("ゴシック")) ||
                      family.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive);
  const QStringList gothics = {QStringLiteral("IPAexゴシック"), QStringLiteral("IPAexGothic"),
                               QStringLiteral("IPAゴシック"), QStringLiteral("IPAGothic")};
  const QStringList minchos = {QStringLiteral("IPAex明朝"), QStringLiteral("IPAexMincho"),
                               QStringLiteral("IPA明朝"), QStringLiteral("IPAMincho")};
  for (const QString& candidate : gothic ? gothics + minchos : minchos + gothics)
    if (installed.contains(candidate)) return candidate;
  return installed.value(0);
}

StampMark LayOutStampMark(const StampToolSettings& settings, bool vertical, Typeface& typeface) {
  const double em = settings.points * kMillimetresPerPoint;
  const double line = std::max(0.3, em * 0.05);
  const double margin = em * (settings.frameShape == StampFrame::Circle ? 0.15 : 0.3);

  // The letters' box: one em across the writing, the shaped length along it.
  QPainterPath letters = LetterOutlines(settings, vertical, typeface, em);
  const double along = std::max(
      em, letters.boundingRect().isEmpty()
              ? 0.0
              : (vertical ? letters.boundingRect().height() : letters.boundingRect().width()) +
                    em * 0.1);
  const double across = em * (settings.condensed ? kCondensed : 1);
  QRectF box(0, 0, vertical ? across : along, vertical ? along : across);
  // The ink stands in the middle of its box.
  const QRectF ink = letters.boundingRect();
  QTransform centre;
  centre.translate(box.center().x(), box.center().y());
  if (settings.condensed) centre.scale(kCondensed, 1);
  centre.translate(-ink.center().x(), -ink.center().y());
  letters = centre.map(letters);
  letters.setFillRule(Qt::WindingFill);

  StampMark mark;
  const QRectF inner = AroundBox(settings, box.adjusted(-margin, -margin, margin, margin));
  std::vector<QRectF> lines;
  if (settings.framed) {
    const double half = line / 2;
    lines.push_back(inner.adjusted(-half, -half, half, half));
    if (settings.frameShape == StampFrame::DoubleBox)
      lines.push_back(lines.back().adjusted(-2.2 * line, -2.2 * line, 2.2 * line, 2.2 * line));
    mark.frame = lines.back().adjusted(-half, -half, half, half);
  } else {
    mark.frame = inner;
  }
  const QRectF picture = mark.frame.adjusted(-line, -line, line, line);

  if (!settings.transparentGround) {
    QPainterPath whole;
    whole.addRect(picture);
    mark.shapes.push_back({whole, WindowsColour(settings.outerGroundColour)});
    mark.shapes.push_back({FrameShape(settings, inner, em), WindowsColour(settings.groundColour)});
  }
  for (const QRectF& rect : lines)
    mark.shapes.push_back(
        {Outline(FrameShape(settings, rect, em), line), WindowsColour(settings.frameColour)});
  if (settings.edged)
    mark.shapes.push_back({Outline(letters, em * 0.12), WindowsColour(settings.edgingColour)});
  mark.shapes.push_back({letters, WindowsColour(settings.textColour)});
  if (settings.bold)
    mark.shapes.push_back({Outline(letters, em * 0.035), WindowsColour(settings.textColour)});

  // Everything counts from the picture's top-left corner.
  const QTransform origin = QTransform::fromTranslate(-picture.left(), -picture.top());
  for (StampShape& shape : mark.shapes) {
    const Qt::FillRule rule = shape.path.fillRule();
    shape.path = origin.map(shape.path);
    shape.path.setFillRule(rule);
  }
  mark.frame.translate(-picture.topLeft());
  mark.size = picture.size();
  return mark;
}

void PaintStampMark(QPainter& painter, const StampMark& mark) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const StampShape& shape : mark.shapes) painter.fillPath(shape.path, shape.colour);
  painter.restore();
}

}  // namespace pk
