#pragma once

#include <QString>

#include "layout/text_shaper.h"

class QPainter;

namespace pk {

// What drawn text adds to the text layer of a document (a PDF): nothing for a picture; in a
// document each glyph carries its character, and in a PDF file a column carries its text as one
// line as well, which the print system's filters would drop from a print job.
enum class TextLayerMode { Picture, GlyphByGlyph, ColumnsAsLines };

// Shapes and draws text with the installed faces: vertical faces ("@" + name) as columns shaped
// top to bottom with the face's vertical forms, other faces as lines. The lengths it measures
// are the lengths it draws.
class QtTextShaper : public TextShaper {
 public:
  QtTextShaper();
  ~QtTextShaper() override;
  QtTextShaper(const QtTextShaper&) = delete;
  QtTextShaper& operator=(const QtTextShaper&) = delete;

  double LineLength(TextView face, double points, TextView line) override;
  double LineHeight(TextView face, double points) override;

  // Draws one line on a painter whose unit is the millimetre: a column whose top-right corner is
  // at (x, y) for a vertical face, else a line whose top-left corner is there.
  void Draw(QPainter& painter, TextView face, double points, double x, double y, TextView line,
            TextLayerMode mode = TextLayerMode::Picture);

 private:
  struct Cache;
  Cache* cache_;
};

}  // namespace pk
