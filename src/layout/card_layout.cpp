#include "layout/card_layout.h"

#include "layout/horizontal_layout.h"
#include "layout/vertical_layout.h"

namespace pk {

LayoutOrigins PreviewOrigins(const WindowState& state) {
  LayoutOrigins origins;
  origins.SenderShift = static_cast<float>(CurrentCorrections(state)[2]);
  if (!state.Vertical() && state.paper == 0) origins.SenderShift -= 5;
  if (state.paper == kNewYearPostcard) {
    origins.SenderShift -= 14;
    origins.AddresseeSpanAdjust = -12;
  }
  return origins;
}

LayoutPaper PreviewPaper(const WindowState& state) {
  if (state.paper == kSquareEnvelope2) return {210, 297};
  return {state.W, state.H};
}

LayoutInput LayoutInputOf(const WindowState& state, Target target, const LayoutOrigins& origins,
                          const LayoutPaper& paper) {
  LayoutInput input;
  input.target = target;
  input.W = paper.W;
  input.H = paper.H;
  input.paperIndex = state.paper;
  input.landscape = Landscape(state.paper);
  input.OriginX = origins.OriginX;
  input.OriginY = origins.OriginY;
  input.SenderShift = origins.SenderShift;
  input.AddresseeSpanAdjust = origins.AddresseeSpanAdjust;
  input.FontScale = state.FontScale;
  input.addressee = state.addressee;
  input.sender = state.sender;
  input.autoKanjiCancel = state.autoKanjiCancel;
  input.postalCodeAbove = state.postalCodeAbove;
  input.face = state.face;
  input.entry = state.entry;
  return input;
}

void DrawLayout(DrawingSurface& surface, const LayoutInput& input, bool vertical,
                Measurers& measurers) {
  if (vertical)
    DrawVerticalLayout(surface, input, measurers);
  else
    DrawHorizontalLayout(surface, input, measurers);
}

}  // namespace pk
