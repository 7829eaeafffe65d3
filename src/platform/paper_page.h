#pragma once

#include <QImage>

#include "layout/drawing_surface.h"

namespace pk {

class QtTextShaper;

// The hidden preview page: a white image of the paper, drawn in millimetres.
class PaperPage : public DrawingSurface {
 public:
  explicit PaperPage(QtTextShaper& shaper) : shaper_(shaper) {}

  // Sizes the page to `width` x `height` mm at `pixelsPerMm` and clears it to white.
  void Reset(double width, double height, double pixelsPerMm);
  const QImage& Image() const { return image_; }
  double PixelsPerMm() const { return pixelsPerMm_; }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;

 protected:
  void DrawText(TextView text) override;

 private:
  QtTextShaper& shaper_;
  QImage image_;
  // The page drawn before, which the frame may still be showing.
  QImage spare_;
  double pixelsPerMm_ = 1;
};

}  // namespace pk
