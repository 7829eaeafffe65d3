#include "layout/calibration_drawing.h"

#include "core/card/calibration_sheet.h"
#include "core/text/full_width.h"
#include "layout/paper_axes.h"

namespace pk {
namespace {

constexpr double kLabelPoints = 6;
constexpr double kTitlePoints = 10;
constexpr double kOutline = 0.2;

void Fill(DrawingSurface& surface, const LayoutInput& input, const MmRect& onPaper, bool turned) {
  const MmRect on = PaperToSurface(input, onPaper, turned);
  surface.FillRectangle(on.x, on.y, on.width, on.height);
}

// A text whose top-left corner is at (x, y) on the paper; a column on the turned page.
void Write(DrawingSurface& surface, const LayoutInput& input, TextView text, double x, double y,
           double points, bool turned) {
  surface.FontSize = points;
  if (turned) {
    surface.FontName = U"@" + input.face;
    const double breadth = surface.TextHeight(text);
    surface.CurrentX = input.OriginY + y;
    surface.CurrentY = input.OriginX + input.W - x - breadth;
    surface.Print(ToFullWidth(text));
  } else {
    surface.FontName = input.face;
    surface.CurrentX = input.OriginX + x;
    surface.CurrentY = input.OriginY + y;
    surface.Print(text);
  }
}

}  // namespace

void DrawCalibrationSheet(DrawingSurface& surface, const LayoutInput& input, bool turned) {
  const double W = input.W, H = input.H;
  for (const MmRect& edge : {MmRect{0, 0, W, kOutline}, MmRect{0, H - kOutline, W, kOutline},
                             MmRect{0, 0, kOutline, H}, MmRect{W - kOutline, 0, kOutline, H}})
    Fill(surface, input, edge, turned);
  for (const CalibrationMark& mark : CalibrationMarks()) {
    Fill(surface, input, mark.mark, turned);
    Write(surface, input, CalibrationLabel(mark.value), mark.labelX, mark.labelY, kLabelPoints,
          turned);
  }
  // The title and how to read the scales, below them on every paper.
  const double y = 0.55 * H;
  Write(surface, input, U"位置調節用の試し印刷", 30, y, kTitlePoints, turned);
  Write(surface, input, U"上の目盛り：紙に残った最初の数字 → 全体（縦方向）", 30, y + 6,
        kLabelPoints, turned);
  Write(surface, input, U"左の目盛り：紙に残った最初の数字 → 全体（横方向）", 30, y + 10,
        kLabelPoints, turned);
}

}  // namespace pk
