#pragma once

#include "core/text/text.h"

namespace pk {

// A page the layouts draw on: the hidden preview page or the printer. Positions are millimetres
// in the surface's own axes, sizes points. A face name starting with "@" is the vertical variant
// of that face: its text is set as a column running downwards whose top-right corner is at
// (CurrentX, CurrentY); any other face sets a line whose top-left corner is there.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  Text FontName;
  double FontSize = 12;
  double CurrentX = 0;
  double CurrentY = 0;

  // Draws one line at the current position, then moves CurrentY one line down in the current
  // font, also for an empty text.
  void Print(TextView text) {
    DrawText(text);
    CurrentY += TextHeight(text);
  }

  // Gives `target` this surface's face, size and position, for a surface that passes its
  // drawings on.
  void CopyStateTo(DrawingSurface& target) const {
    target.FontName = FontName;
    target.FontSize = FontSize;
    target.CurrentX = CurrentX;
    target.CurrentY = CurrentY;
  }

  // The height of one line of `text` in the current font, in millimetres.
  virtual double TextHeight(TextView text) = 0;

  // Fills a rectangle in black, its top-left corner at (x, y), in the surface's axes.
  virtual void FillRectangle(double x, double y, double width, double height) = 0;

 protected:
  virtual void DrawText(TextView text) = 0;
};

inline bool IsVerticalFace(TextView face) {
  return !face.empty() && face.front() == U'@';
}

}  // namespace pk
