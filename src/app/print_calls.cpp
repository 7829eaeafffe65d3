// The window's own names for the print dialog, the print run, batch printing and the calibration
// sheet.
#include <QCoreApplication>
#include <QFileInfo>

#include "app/form1.h"
#include "core/card/paper_catalogue.h"
#include "link/printed_records.h"
#include "print/batch_print.h"
#include "print/calibration.h"
#include "print/form_prt.h"
#include "print/print_job.h"

namespace pk {

void Form1::WirePrint() {
  printJob_ = std::make_unique<PrintJob>(services_, session_, [this] { TakeCurrentAdjustment(); });
  // A batch the address book handed over tells it what was printed.
  batchPrint_ = std::make_unique<BatchPrint>(
      *this, services_, session_, *batchRecords_, *printJob_, batchPrinting_,
      [this] { RefreshPreview(); },
      [this](const QStringList& printed) {
        if (session_.BatchSource != 0)
          TellAddressBookPrinted(session_.DataFolder, session_.FileGPath, printed);
      });
  calibration_ = std::make_unique<CalibrationPrint>(*this, services_, session_, *printJob_,
                                                    [this] { ShowSession(); });
  connect(CommandCalibrate, &QToolButton::clicked, this,
          [this] { calibration_->CalibrationCommand(PrintDialog()); });
}

FormPrt& Form1::PrintDialog() {
  if (!formPrt_) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    formPrt_ = std::make_unique<FormPrt>(services_, session_.DataFolder, program, this);
  }
  return *formPrt_;
}

void Form1::PrintCommand() {
  if (PaperIndex() == kSquareEnvelope2) {
    PictureMSG->show();
    PictureMSG->raise();
  }
  printJob_->PrintCommand(PrintDialog());
}

bool Form1::PrintAddress(Printer& printer, const PrintChoice& choice) {
  return printJob_->PrintAddress(printer, choice);
}

void Form1::SetPrintRecorder(DrawingSurface* recorder) {
  printJob_->SetPrintRecorder(recorder);
}

void Form1::PrintBatch() {
  batchPrint_->PrintBatch(PrintDialog());
}

Form1::BatchOutcome Form1::PrintBatchRun(Printer& printer, const PrintChoice& choice, double first,
                                         double last) {
  return batchPrint_->PrintBatchRun(printer, choice, first, last);
}

}  // namespace pk
