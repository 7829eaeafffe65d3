#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "core/card/paper_catalogue.h"
#include "platform/services.h"
#include "print/print_job.h"

class QComboBox;
class QLineEdit;

namespace pk {

class FormPrt;
class Printer;
struct PrintChoice;

// The widgets the calibration reads and moves: the paper list and each paper's whole-print
// corrections.
struct CalibrationWidgets {
  QComboBox* ComboP = nullptr;
  std::array<QLineEdit*, kPaperCount> TextPt{};
  std::array<QLineEdit*, kPaperCount> TextPy{};
};

// The button "位置調節用の試し印刷" of the adjustment panel: the calibration sheet of the current
// paper through the page set-up a card of the current writing direction gets, then the two
// numbers read off it, which move that paper's corrections.
class CalibrationPrint {
 public:
  // `window` is the question's parent.
  CalibrationPrint(QWidget& window, Services& services, const CalibrationWidgets& widgets,
                   PrintJob& job);

  // The print dialog `dialog`, the sheet, then the question for the numbers read.
  void CalibrationCommand(FormPrt& dialog);
  // The sheet on its own page, as PrintAddress prints a card; false when the printer failed.
  bool PrintCalibrationSheet(Printer& printer, const PrintChoice& choice);
  // Moves the current paper's whole-print corrections (TextPt, TextPy) by the numbers read.
  void ApplyCalibration(double top, double left);

 private:
  QWidget& window_;
  Services& services_;
  CalibrationWidgets widgets_;
  PrintJob& job_;
};

// Asks for the first numbers left on the paper at its top and its left edge; nothing when the
// user cancels.
struct CalibrationReading {
  double top = 0;
  double left = 0;
};
std::optional<CalibrationReading> AskCalibrationReading(QWidget* parent);

}  // namespace pk
