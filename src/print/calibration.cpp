#include "print/calibration.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/card/calibration_sheet.h"
#include "core/card/paper_catalogue.h"
#include "core/text/number_text.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "platform/window_captions.h"
#include "print/form_prt.h"

namespace pk {

CalibrationPrint::CalibrationPrint(QWidget& window, Services& services, CardSession& session,
                                   PrintJob& job, std::function<void()> showCard)
    : window_(window),
      services_(services),
      session_(session),
      job_(job),
      showCard_(std::move(showCard)) {}

bool CalibrationPrint::PrintCalibrationSheet(Printer& printer, const PrintChoice& choice) {
  job_.TakeCurrentAdjustment();
  return job_.cards().PrintCalibrationSheet(printer, choice);
}

void CalibrationPrint::ApplyCalibration(double top, double left) {
  const int i = session_.State().paper;
  if (i < 0 || i >= kPaperCount) return;
  for (const auto& [column, read] : {std::pair{0, top}, std::pair{1, left}}) {
    const Text& cell =
        session_.State().adjustments[static_cast<size_t>(i)][static_cast<size_t>(column)];
    session_.SetAdjustment(i, column,
                           QString::fromStdU32String(MovedCorrection(LeadingNumber(cell), read)));
  }
  showCard_();
}

std::optional<CalibrationReading> AskCalibrationReading(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(WindowCaption());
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

void CalibrationPrint::CalibrationCommand(FormPrt& dialog) {
  dialog.TextPrt->setEnabled(true);
  if (!dialog.ShowModal()) return;
  Printer printer = dialog.OpenPrinter();
  if (!PrintCalibrationSheet(printer, dialog.Choice())) {
    ReportPrintFailure(services_.messages);
    return;
  }
  if (const auto reading = AskCalibrationReading(&window_))
    ApplyCalibration(reading->top, reading->left);
}

}  // namespace pk
