#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <vector>

#include "core/card/stamp_tool_settings.h"

class QPainter;

namespace pk {

class Typeface;

// A filled outline of the mark: ground, frame line, letter edging or letters.
struct StampShape {
  QPainterPath path;
  QColor colour;
};

// A stamp mark laid out in millimetres from its top-left corner: its size and its shapes in
// drawing order. The letters are the typeface's glyph outlines, shaped as the address printer
// shapes its columns, so the mark is a drawing that prints sharp at any resolution.
struct StampMark {
  QSizeF size;
  // The frame's outer edge, or the letters' box when there is no frame.
  QRectF frame;
  std::vector<StampShape> shapes;
};

// A Windows colour value (0x00BBGGRR) as a colour.
QColor WindowsColour(long value);
long WindowsColourOf(const QColor& colour);

// The face that sets the settings' typeface among the installed ones: the face itself, or for
// one not installed here an installed Japanese face of its kind (a gothic face for a gothic
// one, else a mincho face).
QString StampFaceName(const Text& name, const QStringList& installed);

StampMark LayOutStampMark(const StampToolSettings& settings, bool vertical, Typeface& typeface);

// Paints the mark on a painter whose unit is the millimetre.
void PaintStampMark(QPainter& painter, const StampMark& mark);

}  // namespace pk
