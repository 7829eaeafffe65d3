#pragma once

#include <hb.h>

#include <QRawFont>
#include <QString>
#include <map>
#include <memory>

#include "platform/typesetting/shaping_face.h"
#include "platform/typesetting/text_layer_font.h"

namespace pk {

// One installed face, opened once for shaping and drawing. HarfBuzz reads the file Qt draws the
// face from, so the glyphs it shapes are the glyphs Qt draws. Metrics are in font units.
class Typeface : public ShapingFace {
 public:
  // Opens `family`; null when the system would set another family in its place or the face has
  // no outlines to shape.
  static std::unique_ptr<Typeface> Open(const QString& family);

  // Whether the face has forms of its own for vertical columns (a `vert` substitution).
  bool HasVerticalForms() const;

  // The face's outlines at `pixelSize` pixels per em, kept for the next draw at that size.
  const QRawFont& AtPixelSize(double pixelSize);
  // The same outlines for a document that carries its text (a PDF): a face whose characters
  // read back as the ideographs written rather than as radicals that share their glyphs, or
  // one whose glyphs add nothing to the text.
  const QRawFont& ForDocumentAtPixelSize(double pixelSize, TextLayer layer);

 private:
  // Shapes with `mapped` when given, else with copies of the tables Qt reads.
  Typeface(const QRawFont& outlines, hb_face_t* mapped);

  QRawFont outlines_;
  std::map<int, QRawFont> sizes_;
  struct Rebuilt {
    bool opened = false;
    QRawFont outlines;
    std::map<int, QRawFont> sizes;
  };
  std::map<TextLayer, Rebuilt> documentFaces_;
};

}  // namespace pk
