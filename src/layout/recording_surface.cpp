#include "layout/recording_surface.h"

namespace pk {

double RecordingSurface::TextHeight(TextView text) {
  if (forwardTo_ == nullptr) return shaper_.LineHeight(FontName, FontSize);
  CopyStateTo(*forwardTo_);
  return forwardTo_->TextHeight(text);
}

void RecordingSurface::DrawText(TextView text) {
  drawn_.push_back({Text(text), FontName, IsVerticalFace(FontName), FontSize, CurrentX, CurrentY});
  if (forwardTo_ == nullptr) return;
  CopyStateTo(*forwardTo_);
  forwardTo_->Print(text);
}

void RecordingSurface::FillRectangle(double x, double y, double width, double height) {
  rectangles_.push_back({x, y, width, height});
  if (forwardTo_ != nullptr) forwardTo_->FillRectangle(x, y, width, height);
}

}  // namespace pk
