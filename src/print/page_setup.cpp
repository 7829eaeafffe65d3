#include "app/form1.h"
#include "model/card_print.h"
#include "model/customer_barcodes.h"
#include "platform/printer.h"

namespace pk {

void Form1::SetUpPrinter(Printer& printer, const PrintChoice& choice) {
  Barcodes->StartRun();
  const PrintSetUp setUp = SetUpPage(printer, State(), choice);
  OriginX = setUp.origins.OriginX;
  OriginY = setUp.origins.OriginY;
  SenderShift = setUp.origins.SenderShift;
  printPaper_ = setUp.paper;
  // The stamp picture, and for the landscape page of vertical writing its quarter turn
  // anticlockwise.
  if (!Image1->isHidden()) {
    Picture3 = StampPicture;
    if (Combo1->currentIndex() == Combo1Vertical) Picture4 = Picture3.Turned();
  }
}

}  // namespace pk
