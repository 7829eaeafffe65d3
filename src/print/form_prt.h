#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <array>

#include "model/print_choice.h"
#include "platform/printers.h"
#include "platform/services.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pk {

class Printer;

// The print dialog: the printer, the paper feed, the copies and, in a batch, the range of
// records. It is loaded once and only hidden when it closes, so its choices last while the
// program runs; the printer and the feed entry also last to the next run in the print settings
// file.
class FormPrt : public QDialog {
  Q_OBJECT

 public:
  FormPrt(Services& services, const QString& dataFolder, const QString& programBaseName,
          QWidget* parent = nullptr);

  static const QString kCaption;

  // --- Controls, under their own names ---
  std::array<QLabel*, 3> LabelPrt{};
  QComboBox* ComboPrt = nullptr;
  QLabel* LabelF1 = nullptr;
  QPushButton* Command2 = nullptr;
  QComboBox* ComboPSL = nullptr;
  std::array<QRadioButton*, 2> OptionSE{};
  std::array<QLineEdit*, 2> TextSE{};
  QLabel* LabelSE = nullptr;
  QLineEdit* TextPrt = nullptr;
  std::array<QToolButton*, 2> CommandC{};
  std::array<QPushButton*, 2> CommandPrt{};
  QFrame* Shape1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelBool = nullptr;

  // The entry count of the batch's group list, which "すべて" puts in the last range box.
  int groupCount = 0;

  // The dialog's load: the saved printer and feed entry. Runs once; later calls do nothing.
  void Load();
  // Shows the dialog modally (loading it first if needed); true when the user chose to print.
  bool ShowModal();
  // The reaction to a choice in ComboPrt: that printer becomes the current one.
  void ChoosePrinter();
  // Fills ComboPSL for the current printer and finds its postcard paper.
  void BuildFeedList();
  // Closes with result 0 (print) or 1 (do not print), keeping the settings.
  void ClosePrintDialog(int result);
  // Shows the range of records for a batch run, hides it otherwise.
  void ArrangeForBatch(bool batch);

  // The current printer's properties sheet; what it chooses holds for every print on that
  // printer while the program runs.
  void ShowPrinterProperties();

  // The program's current printer: the system's default until one is chosen here.
  QString CurrentPrinter() const { return currentPrinter_; }
  QList<PrinterPaper> CurrentPapers() const;
  DriverSettings CurrentDriverSettings() const { return driverSettings_.value(currentPrinter_); }
  // The current printer, with its papers and the settings its properties sheet chose, for a run.
  Printer OpenPrinter() const;
  // The current printer's own code for the 100 x 148 mm postcard as decimal text, "0" if none.
  QString PostcardPaperCode() const;
  int FeedMode() const;
  // The copies to print: the copies box's value to the nearest whole number, at least 1.
  int Copies() const;
  // What the dialog chose for a run: the feed entry, the printer's postcard code, the copies.
  PrintChoice Choice() const;

  // Millimetres of the dialog to device-independent pixels.
  int Mm(double millimetres) const;

 protected:
  // Esc and the window's close button cancel; the dialog is only ever hidden.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* widget, double x, double y, double width, double height) const;
  void BuildControls();
  void BuildCopiesBox();
  void BuildRange();
  void BuildHint();
  void WireReactions();
  // ▲ (+1) and ▼ (-1).
  void StepCopies(int step);
  // The Up and Down keys rewrite the copies box as its whole number moved by one.
  void RewriteCopiesForKey(int key);
  // Puts a text in the copies box; the three-character limit holds only for typing, so the
  // program may write more (999 and ▲ give 1000) until the user's next edit.
  void SetCopiesText(const QString& text);
  void RestoreTypingLimit();
  // On closing: full-width digits become ASCII ones, and less than 1 becomes "1".
  void SettleCopies();
  void ChooseAllRecords();
  void ChooseRecordRange();

  static constexpr int kTypedCopiesLength = 3;

  Services& services_;
  QString settingsPath_;
  QString currentPrinter_;
  QMap<QString, DriverSettings> driverSettings_;
  bool loaded_ = false;
};

}  // namespace pk
