#include "model/card_print.h"

#include <QDir>

#include "model/customer_barcodes.h"
#include "platform/print_document.h"

namespace pk {

LayoutOrigins DrawPreviewCard(DrawingSurface& surface, const WindowState& state,
                              Measurers& measurers, CustomerBarcodes& barcodes) {
  const LayoutOrigins origins = PreviewOrigins(state);
  const bool vertical = state.Vertical();
  barcodes.SetEnabled(state.barcode);
  barcodes.Preview(surface, LayoutInputOf(state, Target::Preview, origins, PreviewPaper(state)),
                   vertical, [&measurers, vertical](DrawingSurface& on, const LayoutInput& input) {
                     DrawLayout(on, input, vertical, measurers);
                   });
  return origins;
}

PrintSetUp SetUpPage(PrintDocument& printer, const WindowState& state, const PrintChoice& choice) {
  return SetUpCardPage(printer, state, choice.feedMode, choice.feedEntry.toStdU32String(),
                       choice.postcardCode);
}

MmRect StampOnPrintedPage(const PrintedStamp& stamp, const WindowState& state,
                          const LayoutOrigins& origins) {
  return StampOnPage(state.Vertical(), stamp.onPreview, stamp.frameWidth, state.PreviewScale,
                     origins.OriginX, origins.OriginY);
}

void PrintCard(PrintDocument& printer, DrawingSurface& surface, const WindowState& state,
               const PrintSetUp& setUp, int copies, Measurers& measurers,
               CustomerBarcodes& barcodes, const PrintedStamp* stamp) {
  const bool vertical = state.Vertical();
  const LayoutInput input = LayoutInputOf(state, Target::Printer, setUp.origins, setUp.paper);
  for (int copy = 1; copy <= copies; ++copy) {
    if (copy > 1) printer.NewPage();
    printer.StartPage();
    if (stamp != nullptr) {
      const MmRect place = StampOnPrintedPage(*stamp, state, setUp.origins);
      printer.PaintPicture(vertical ? stamp->turned : stamp->upright, place.x, place.y, place.width,
                           place.height);
    }
    DrawLayout(surface, input, vertical, measurers);
    barcodes.Print(surface, input, vertical, printer.PageCount());
  }
}

bool NewPageMarkerExists(const QString& driveRoot) {
  return !QDir(driveRoot).entryList({QStringLiteral("newpage.*")}, QDir::Files).isEmpty();
}

}  // namespace pk
