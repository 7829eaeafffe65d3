#include <QComboBox>
#include <QLabel>

#include "model/card_print.h"
#include "model/customer_barcodes.h"
#include "platform/printer.h"
#include "print/print_job.h"

namespace pk {

void PrintJob::SetUpPrinter(Printer& printer, const PrintChoice& choice) {
  barcodes_.StartRun();
  const PrintSetUp setUp = SetUpPage(printer, calls_.state(), choice);
  origins_.OriginX = setUp.origins.OriginX;
  origins_.OriginY = setUp.origins.OriginY;
  origins_.SenderShift = setUp.origins.SenderShift;
  printPaper_ = setUp.paper;
  // The stamp picture, and for the landscape page of vertical writing its quarter turn
  // anticlockwise.
  if (!widgets_.Image1->isHidden()) {
    stamp_.Picture3 = stamp_.StampPicture;
    if (widgets_.Combo1->currentIndex() == kVertical) stamp_.Picture4 = stamp_.Picture3.Turned();
  }
}

}  // namespace pk
