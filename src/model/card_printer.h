#pragma once

#include <QString>
#include <functional>

#include "layout/layout_input.h"
#include "layout/printed_page.h"
#include "model/batch_run.h"
#include "model/print_choice.h"
#include "platform/stamp_image.h"

namespace pk {

class CardSession;
class DrawingSurface;
class PrintDocument;

// What a batch tells whoever runs it: the run set up for that many records, the count done
// before each record, and each record file printed.
struct BatchProgressCalls {
  std::function<void(int records)> started;
  std::function<void(int done)> advance;
  std::function<void(const QString& entry)> printed;
};

// Prints the session's card: one card, a range of the batch's records, or the calibration sheet.
// Each card is fitted as the preview fits it and then drawn on the page the run set up; the
// layouts draw on `surface`, which passes each drawing on to the printer (or is the printer).
class CardPrinter {
 public:
  explicit CardPrinter(CardSession& session) : session_(session) {}

  // The preview's pass over the card, which fits the texts the printed card draws.
  void Fit();
  // A run's start: the empty page a "newpage.*" marker at the drive root asks for, then the page
  // set-up of the card's writing direction, which prepares the stamp picture for the page.
  void StartRun(PrintDocument& printer, const PrintChoice& choice);
  // The fitted card `copies` times on the run's page, one page each, with the stamp picture the
  // preview shows.
  void PrintOneAddress(PrintDocument& printer, DrawingSurface& surface, int copies);
  // The page set-up of the last run.
  const PrintSetUp& LastSetUp() const { return setUp_; }
  // The layouts' inputs as the printed card gets them.
  LayoutInput PrintedLayoutInput() const;

  // The print command: the card fitted, the run, its copies and the document's end.
  BatchOutcome PrintAddress(PrintDocument& printer, DrawingSurface& surface,
                            const PrintChoice& choice);
  // Records first to last (counted from 1) of the batch's driving list, each read into the session
  // and printed, on one document.
  BatchOutcome PrintRange(PrintDocument& printer, DrawingSurface& surface,
                          const PrintChoice& choice, double first, double last,
                          const BatchProgressCalls& calls = {});
  // The calibration sheet of the current paper through a card's run; false when the printer
  // failed.
  bool PrintCalibrationSheet(PrintDocument& printer, const PrintChoice& choice);

 private:
  // The page set-up of the writing direction and the stamp picture as it prepared them: upright,
  // and for the landscape page of vertical writing turned a quarter anticlockwise.
  void SetUpPrinter(PrintDocument& printer, const PrintChoice& choice);

  CardSession& session_;
  PrintSetUp setUp_;
  StampImage Picture3;
  StampImage Picture4;
};

}  // namespace pk
