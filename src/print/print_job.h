#pragma once

#include <functional>

#include "layout/layout_input.h"
#include "model/card_printer.h"
#include "platform/services.h"

namespace pk {

class CardSession;
class DrawingSurface;
class FormPrt;
class Printer;
struct PrintChoice;

// The print button's run of the current address: the dialog, then the card printer's run on the
// printer the dialog opened.
class PrintJob {
 public:
  // `takeCurrentAdjustment` shows the current paper's corrections in the position boxes, as the
  // window does before each print.
  PrintJob(Services& services, CardSession& session, std::function<void()> takeCurrentAdjustment);

  // The print button once `dialog` has been shown: nothing when the user cancels, a message
  // when the printer fails.
  void PrintCommand(FormPrt& dialog);
  // One address as the print command prints it: fitted, optional feed, set-up, copies, end.
  bool PrintAddress(Printer& printer, const PrintChoice& choice);
  // The printer's runs, which the batch and the calibration sheet share.
  CardPrinter& cards() { return cards_; }
  // What the layouts draw on for `printer`: the printer, or a recorder passing each drawing on.
  DrawingSurface& SurfaceOf(Printer& printer);

  // Shows the current paper's corrections in the position boxes.
  void TakeCurrentAdjustment() { takeCurrentAdjustment_(); }
  // The layouts' inputs as the printed card gets them: the printer's paper as the last page
  // set-up chose it.
  LayoutInput PrintedLayoutInput() const { return cards_.PrintedLayoutInput(); }
  // Lets a recorder watch what the print job draws; it passes each drawing on to the printer.
  void SetPrintRecorder(DrawingSurface* recorder) { printRecorder_ = recorder; }

 private:
  Services& services_;
  std::function<void()> takeCurrentAdjustment_;
  CardPrinter cards_;
  DrawingSurface* printRecorder_ = nullptr;
};

}  // namespace pk
