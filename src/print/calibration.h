#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/services.h"
#include "print/print_job.h"

namespace pk {

class CardSession;
class FormPrt;
class Printer;
struct PrintChoice;

// The button "位置調節用の試し印刷" of the adjustment panel: the calibration sheet of the current
// paper through the page set-up a card of the current writing direction gets, then the two
// numbers read off it, which move that paper's corrections.
class CalibrationPrint {
 public:
  // `window` is the question's parent; `showCard` sets the window's controls to the card the
  // session holds.
  CalibrationPrint(QWidget& window, Services& services, CardSession& session, PrintJob& job,
                   std::function<void()> showCard);

  // The print dialog `dialog`, the sheet, then the question for the numbers read.
  void CalibrationCommand(FormPrt& dialog);
  // The sheet on its own page, as PrintAddress prints a card; false when the printer failed.
  bool PrintCalibrationSheet(Printer& printer, const PrintChoice& choice);
  // Moves the session's whole-print corrections of the current paper (TextPt, TextPy) by the
  // numbers read.
  void ApplyCalibration(double top, double left);

 private:
  QWidget& window_;
  Services& services_;
  CardSession& session_;
  PrintJob& job_;
  std::function<void()> showCard_;
};

// Asks for the first numbers left on the paper at its top and its left edge; nothing when the
// user cancels.
struct CalibrationReading {
  double top = 0;
  double left = 0;
};
std::optional<CalibrationReading> AskCalibrationReading(QWidget* parent);

}  // namespace pk
