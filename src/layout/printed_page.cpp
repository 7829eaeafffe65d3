#include "layout/printed_page.h"

namespace pk {

PrintSetUp SetUpCardPage(PrinterPage& printer, const WindowState& state, int feedMode,
                         TextView feedEntry, int postcardCode) {
  PageSetUpInput in;
  in.m = feedMode;
  in.T = postcardCode;
  in.feedEntry = Text(feedEntry);
  in.W = state.W;
  in.H = state.H;
  in.p = state.paper;
  in.L = Landscape(in.p);
  const auto corrections = CurrentCorrections(state);
  in.av = corrections[0];
  in.ah = corrections[1];
  in.as = corrections[2];
  in.F = state.flap;
  const PageSetUpResult out =
      state.Vertical() ? SetUpPrinterVertical(in, printer) : SetUpPrinterHorizontal(in, printer);
  PrintSetUp setUp;
  setUp.origins.OriginX = out.OriginX;
  setUp.origins.OriginY = out.OriginY;
  setUp.origins.SenderShift = out.SenderShift;
  // The addressee's span is the preview's: the set-up leaves it as the last redraw set it.
  setUp.origins.AddresseeSpanAdjust = PreviewOrigins(state).AddresseeSpanAdjust;
  setUp.paper = out.layoutOnA4 ? PreviewPaper(state) : LayoutPaper{state.W, state.H};
  return setUp;
}

}  // namespace pk
