#include "platform/typesetting/qt_text_shaper.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "layout/drawing_surface.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/shaped_texts.h"
#include "platform/typesetting/typeface.h"

namespace pk {

struct QtTextShaper::Cache {
  // The face for a face name, or the one set in place of a face that is not installed.
  Typeface* FaceFor(TextView face);
  std::map<QString, std::shared_ptr<Typeface>> faces;
  std::shared_ptr<Typeface> fallback;
  bool fallbackOpened = false;
  ShapedTexts texts;
};

namespace {

QString FamilyOf(TextView face) {
  if (IsVerticalFace(face)) face.remove_prefix(1);
  return QString::fromUcs4(face.data(), static_cast<qsizetype>(face.size()));
}

// Draws one glyph turned 90 degrees clockwise about `origin`.
void DrawTurned(QPainter& painter, const QRawFont& outlines, uint32_t index, QPointF origin) {
  QGlyphRun run;
  run.setRawFont(outlines);
  run.setGlyphIndexes({index});
  run.setPositions({QPointF(0, 0)});
  painter.save();
  painter.translate(origin);
  painter.rotate(90);
  painter.drawGlyphRun(QPointF(0, 0), run);
  painter.restore();
}

// Draws shaped glyphs in device pixels, `scale` pixels a font unit, from the painter's origin.
void DrawGlyphs(QPainter& painter, const QRawFont& outlines, const ShapedText& shaped,
                double scale) {
  QList<quint32> indexes;
  QList<QPointF> positions;
  // Upright glyphs go out in runs, in reading order, so that the text reads back as written.
  const auto drawUpright = [&] {
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(outlines);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    indexes.clear();
    positions.clear();
  };
  for (const ShapedGlyph& glyph : shaped.glyphs) {
    const QPointF origin(glyph.x * scale, glyph.y * scale);
    if (glyph.turned) {
      drawUpright();
      DrawTurned(painter, outlines, glyph.index, origin);
    } else {
      indexes.append(glyph.index);
      positions.append(origin);
    }
  }
  drawUpright();
}

}  // namespace

QtTextShaper::QtTextShaper() : cache_(new Cache) {}

QtTextShaper::~QtTextShaper() {
  delete cache_;
}

Typeface* QtTextShaper::Cache::FaceFor(TextView face) {
  const QString family = FamilyOf(face);
  auto found = faces.find(family);
  if (found == faces.end()) {
    std::shared_ptr<Typeface> opened = Typeface::Open(family);
    if (!opened) {
      // A face that is not installed here, as one named in settings from another machine, is
      // set in the default face.
      if (!fallbackOpened) {
        fallback = Typeface::Open(SystemFaceCatalogue().DefaultFace());
        fallbackOpened = true;
      }
      opened = fallback;
    }
    found = faces.emplace(family, std::move(opened)).first;
  }
  return found->second.get();
}

double QtTextShaper::LineLength(TextView face, double points, TextView line) {
  Typeface* typeface = cache_->FaceFor(face);
  if (!typeface || line.empty()) return 0;
  return cache_->texts.Of(*typeface, face, line, IsVerticalFace(face)).length /
         typeface->UnitsPerEm() * points * kMillimetresPerPoint;
}

double QtTextShaper::LineHeight(TextView face, double points) {
  Typeface* typeface = cache_->FaceFor(face);
  if (!typeface) return 0;
  return typeface->LineHeight() / typeface->UnitsPerEm() * points * kMillimetresPerPoint;
}

void QtTextShaper::Draw(QPainter& painter, TextView face, double points, double x, double y,
                        TextView line, TextLayerMode mode) {
  Typeface* typeface = cache_->FaceFor(face);
  // Glyphs are set at the device's own pixel size, so that each device renders its outlines
  // at full resolution and a printer receives real text.
  const double devicePerMm = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  if (!typeface || line.empty() || !(devicePerMm > 0)) return;
  const ShapedText& shaped = cache_->texts.Of(*typeface, face, line, IsVerticalFace(face));
  const double em = points * kMillimetresPerPoint * devicePerMm;
  const double scale = em / typeface->UnitsPerEm();
  const bool vertical = IsVerticalFace(face);

  painter.save();
  painter.translate(vertical ? x - LineHeight(face, points) / 2 : x, y);
  painter.scale(1 / devicePerMm, 1 / devicePerMm);
  if (mode == TextLayerMode::Picture) {
    DrawGlyphs(painter, typeface->AtPixelSize(em), shaped, scale);
  } else if (!vertical || mode == TextLayerMode::GlyphByGlyph) {
    DrawGlyphs(painter, typeface->ForDocumentAtPixelSize(em, TextLayer::ReadsBack), shaped, scale);
  } else if (line.size() == 1) {
    // A lone character reads back from glyphs that draw nothing, set where the seen one stands,
    // so that a vertical card embeds its face's outlines once, in the mute face.
    DrawGlyphs(painter, typeface->ForDocumentAtPixelSize(em, TextLayer::Mute), shaped, scale);
    DrawGlyphs(painter, typeface->ForDocumentAtPixelSize(em, TextLayer::Unseen), shaped, scale);
  } else {
    // A PDF cannot tell that upright glyphs stand one below the other, so a column's glyphs add
    // nothing to its text; the text goes down the column as a line of glyphs that draw nothing,
    // also clipped away, its wide spaces narrow so that a reader of the PDF keeps the words of a
    // name on one line.
    DrawGlyphs(painter, typeface->ForDocumentAtPixelSize(em, TextLayer::Mute), shaped, scale);
    Text read(line);
    std::replace(read.begin(), read.end(), U'\u3000', U' ');
    const double across = typeface->LineHeight() * scale;
    painter.setClipRect(QRectF(0, -2 * across, 0.01, 0.01));
    painter.rotate(90);
    painter.translate(0, -across / 2);
    DrawGlyphs(painter, typeface->ForDocumentAtPixelSize(em, TextLayer::Unseen),
               cache_->texts.Of(*typeface, face.substr(1), read, false), scale);
  }
  painter.restore();
}

}  // namespace pk
