#pragma once

#include "layout/drawing_surface.h"
#include "layout/layout_input.h"

namespace pk {

// Draws one address in horizontal writing, addressee then sender, on the preview or the printer.
void DrawHorizontalLayout(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers);

}  // namespace pk
