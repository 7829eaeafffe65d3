#include "app/form1.h"
#include "model/card_print.h"
#include "platform/folders.h"
#include "platform/printer.h"

namespace pk {

void Form1::PrintOneAddress(Printer& printer, int copies) {
  TakeCurrentAdjustment();
  PrintCopies(printer, copies);
}

// Positions on the preview count from the frame's inner corner, where the paper's image lies.
MmRect Form1::StampPlaceOnPreview() const {
  const double mm = PixelsPerMm();
  const QRect inner = Picture2->contentsRect();
  return {(Image1->x() - inner.left()) / mm, (Image1->y() - inner.top()) / mm, Image1->width() / mm,
          Image1->height() / mm};
}

double Form1::FrameWidthMm() const {
  return Picture2->contentsRect().width() / PixelsPerMm();
}

void Form1::PrintCopies(Printer& printer, int copies) {
  const PrintSetUp setUp{{OriginX, OriginY, SenderShift, AddresseeSpanAdjust}, printPaper_};
  const PrintedStamp stamp{Picture3, Picture4, StampPlaceOnPreview(), FrameWidthMm()};
  DrawingSurface& surface = printRecorder_ != nullptr ? *printRecorder_ : printer;
  PrintCard(printer, surface, State(), setUp, copies, measurers, *Barcodes,
            Image1->isHidden() ? nullptr : &stamp);
}

bool Form1::PrintAddress(Printer& printer, const PrintChoice& choice) {
  // The printed layouts draw the texts and sizes this redraw leaves in the measurers.
  RefreshPreview();
  if (NewPageMarkerExists(services_.folders.DriveRoot())) printer.NewPage();
  SetUpPrinter(printer, choice);
  PrintOneAddress(printer, choice.copies);
  return printer.EndDoc();
}

}  // namespace pk
