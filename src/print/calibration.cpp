#include "print/calibration.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/form1.h"
#include "core/calibration_sheet.h"
#include "core/number_text.h"
#include "core/paper_catalogue.h"
#include "layout/calibration_drawing.h"
#include "model/file_messages.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "print/form_prt.h"

namespace pk {

bool PrintCalibrationSheet(Form1& form, Printer& printer, const PrintChoice& choice) {
  // The same redraw and set-up as a card: the corrections of the current paper, the origins of
  // the feed mode.
  form.RefreshPreview();
  form.SetUpPrinter(printer, choice);
  form.TakeCurrentAdjustment();
  printer.StartPage();
  const bool vertical = form.Combo1->currentIndex() == Form1::Combo1Vertical;
  DrawCalibrationSheet(printer, form.CurrentLayoutInput(Target::Printer), vertical);
  return printer.EndDoc();
}

void ApplyCalibration(Form1& form, double top, double left) {
  const int i = form.PaperIndex();
  if (i < 0 || i >= kPaperCount) return;
  for (auto [cell, read] : {std::pair{form.TextPt[i], top}, std::pair{form.TextPy[i], left}})
    cell->setText(QString::fromStdU32String(
        MovedCorrection(LeadingNumber(cell->text().toStdU32String()), read)));
}

std::optional<CalibrationReading> AskCalibrationReading(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Form1::kCaption);
  auto* layout = new QFormLayout(&dialog);
  layout->addRow(new QLabel(QStringLiteral("試し印刷の紙に残った、いちばん外側の目盛りの数字を"
                                           "入力して下さい。"),
                            &dialog));
  auto* top = new QLineEdit(QStringLiteral("0"), &dialog);
  auto* left = new QLineEdit(QStringLiteral("0"), &dialog);
  top->setObjectName(QStringLiteral("CalibrationTop"));
  left->setObjectName(QStringLiteral("CalibrationLeft"));
  layout->addRow(QStringLiteral("上の目盛り（全体・縦方向）"), top);
  layout->addRow(QStringLiteral("左の目盛り（全体・横方向）"), left);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  top->selectAll();
  top->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const auto number = [](const QLineEdit* field) {
    return LeadingNumber(field->text().replace(u',', u'.').toStdU32String());
  };
  return CalibrationReading{number(top), number(left)};
}

void CalibrationCommand(Form1& form) {
  FormPrt& dialog = form.PrintDialog();
  dialog.TextPrt->setEnabled(true);
  if (!dialog.ShowModal()) return;
  Printer printer(form.services().shaper, dialog.CurrentPrinter(), dialog.CurrentPapers(),
                  dialog.CurrentDriverSettings());
  if (!PrintCalibrationSheet(form, printer, form.ChoiceOfPrintDialog())) {
    ReportPrintFailure(form.services().messages);
    return;
  }
  if (const auto reading = AskCalibrationReading(&form))
    ApplyCalibration(form, reading->top, reading->left);
}

}  // namespace pk
