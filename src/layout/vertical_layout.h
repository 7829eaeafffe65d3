#pragma once

#include "layout/drawing_surface.h"
#include "layout/layout_input.h"

namespace pk {

// Draws one address in vertical writing: the addressee block, then the sender block. On the
// preview it prepares and fits the texts in the measurers; on the printer it draws what the last
// preview left there.
void DrawVerticalLayout(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers);

}  // namespace pk
