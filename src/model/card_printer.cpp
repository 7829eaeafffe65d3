#include "model/card_printer.h"

#include <optional>

#include "layout/calibration_drawing.h"
#include "layout/recording_surface.h"
#include "model/card_print.h"
#include "model/card_session.h"
#include "platform/folders.h"
#include "platform/print_document.h"
#include "platform/window_captions.h"

namespace pk {

void CardPrinter::Fit() {
  // Nothing needs to be painted for it.
  RecordingSurface fitted(session_.shaper);
  session_.DrawPreview(fitted);
}

void CardPrinter::SetUpPrinter(PrintDocument& printer, const PrintChoice& choice) {
  session_.barcodes.StartRun();
  setUp_ = SetUpPage(printer, session_.State(), choice);
  if (!session_.StampShown()) return;
  Picture3 = session_.StampPicture();
  if (session_.State().Vertical()) Picture4 = Picture3.Turned();
}

void CardPrinter::StartRun(PrintDocument& printer, const PrintChoice& choice) {
  if (NewPageMarkerExists(session_.services.folders.DriveRoot())) printer.NewPage();
  SetUpPrinter(printer, choice);
}

void CardPrinter::PrintOneAddress(PrintDocument& printer, DrawingSurface& surface, int copies) {
  // The stamp's place is rounded to the screen's pixels, which a card without one never asks for.
  std::optional<PrintedStamp> stamp;
  if (session_.StampShown())
    stamp.emplace(Picture3, Picture4, session_.StampPlaceOnPreview(), session_.FrameWidthMm());
  PrintCard(printer, surface, session_.State(), setUp_, copies, session_.measurers,
            session_.barcodes, stamp ? &*stamp : nullptr);
}

LayoutInput CardPrinter::PrintedLayoutInput() const {
  return LayoutInputOf(session_.State(), Target::Printer, setUp_.origins, setUp_.paper);
}

BatchOutcome CardPrinter::PrintAddress(PrintDocument& printer, DrawingSurface& surface,
                                       const PrintChoice& choice) {
  Fit();
  StartRun(printer, choice);
  PrintOneAddress(printer, surface, choice.copies);
  return printer.EndDoc() ? BatchOutcome::Printed : BatchOutcome::Failed;
}

BatchOutcome CardPrinter::PrintRange(PrintDocument& printer, DrawingSurface& surface,
                                     const PrintChoice& choice, double first, double last,
                                     const BatchProgressCalls& calls) {
  QString loaded;
  BatchRun run;
  run.groupCount = session_.GroupCount();
  run.entry = [this](int i) { return session_.DrivingEntry(i); };
  run.setUp = [&](int records) {
    StartRun(printer, choice);
    if (calls.started) calls.started(records);
  };
  run.load = [&](int i) {
    loaded = session_.DrivingList().at(i);
    const bool read = session_.SelectBatchEntry(i);
    Fit();
    return read;
  };
  run.printCard = [&] {
    PrintOneAddress(printer, surface, choice.copies);
    if (calls.printed) calls.printed(loaded);
  };
  if (calls.advance) run.advance = calls.advance;
  return PrintBatchRecords(printer, run, choice.copies, first, last, session_.services.messages,
                           WindowCaption());
}

bool CardPrinter::PrintCalibrationSheet(PrintDocument& printer, const PrintChoice& choice) {
  // The corrections of the current paper and the origins of the feed mode, as a card gets them.
  Fit();
  SetUpPrinter(printer, choice);
  printer.StartPage();
  DrawCalibrationSheet(printer, PrintedLayoutInput(), session_.State().Vertical());
  return printer.EndDoc();
}

}  // namespace pk
