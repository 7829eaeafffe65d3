#pragma once

#include "core/card/window_state.h"
#include "layout/layout_input.h"

namespace pk {

class DrawingSurface;

// The origins and shifts a layout runs with.
struct LayoutOrigins {
  float OriginX = 0;
  float OriginY = 0;
  float SenderShift = 0;
  short AddresseeSpanAdjust = 0;
};

// The preview's: no origins, the sender correction, and the official and New Year postcards'
// own sender offsets.
LayoutOrigins PreviewOrigins(const WindowState& state);

// The paper a layout is given: the square No. 2 envelope is laid out on A4.
struct LayoutPaper {
  double W = 100;
  double H = 148;
};
LayoutPaper PreviewPaper(const WindowState& state);

// Everything the layouts read, from the state.
LayoutInput LayoutInputOf(const WindowState& state, Target target, const LayoutOrigins& origins,
                          const LayoutPaper& paper);

// The layout of the state's writing direction.
void DrawLayout(DrawingSurface& surface, const LayoutInput& input, bool vertical,
                Measurers& measurers);

}  // namespace pk
