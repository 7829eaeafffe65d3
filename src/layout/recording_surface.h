#pragma once

#include <vector>

#include "layout/drawing_surface.h"
#include "layout/text_shaper.h"

namespace pk {

// One text as a layout drew it: the font it was set in and the position the surface received,
// in the surface's own axes (the top-right corner of a column, the top-left corner of a line).
struct DrawnRectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct DrawnText {
  Text text;
  Text face;
  bool vertical = false;
  double size = 0;
  double x = 0;
  double y = 0;
};

// A surface that keeps every text drawn on it, so that what a layout draws can be checked or
// written out. It may pass each drawing on to another surface, so the program can keep a record
// of what it draws on a real page; the line heights are then that page's.
class RecordingSurface : public DrawingSurface {
 public:
  explicit RecordingSurface(TextShaper& shaper, DrawingSurface* forwardTo = nullptr)
      : shaper_(shaper), forwardTo_(forwardTo) {}

  const std::vector<DrawnText>& Drawn() const { return drawn_; }
  const std::vector<DrawnRectangle>& Rectangles() const { return rectangles_; }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;

 protected:
  void DrawText(TextView text) override;

 private:
  TextShaper& shaper_;
  DrawingSurface* forwardTo_;
  std::vector<DrawnText> drawn_;
  std::vector<DrawnRectangle> rectangles_;
};

}  // namespace pk
