#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <memory>

#include "app/control_values.h"
#include "app/form1.h"
#include "model/batch_run.h"
#include "model/card_print.h"
#include "model/file_messages.h"
#include "model/print_choice.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "print/form_prt.h"

namespace pk {
namespace {

// Shows how far a long batch has come and keeps the window painted. While it runs, clicks,
// keys, closing and companion messages are held off, so nothing changes the address between its
// load and its print.
class BatchProgress : public QObject {
 public:
  BatchProgress(Form1& form, int total) : total_(total) {
    if (!form.isVisible()) return;
    dialog_ = std::make_unique<QProgressDialog>(&form);
    dialog_->setWindowTitle(Form1::kCaption);
    dialog_->setCancelButton(nullptr);
    dialog_->setRange(0, total);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
    qApp->installEventFilter(this);
  }
  ~BatchProgress() override {
    if (dialog_) qApp->removeEventFilter(this);
  }
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  void Advance(int done) {
    if (!dialog_) return;
    dialog_->setLabelText(QStringLiteral("連続印刷中　%1 / %2").arg(done).arg(total_));
    dialog_->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
  int total_;
};

}  // namespace

void Form1::PrintBatch() {
  FormPrt& dialog = PrintDialog();
  const int n = FileG->count();
  dialog.groupCount = n;
  dialog.TextPrt->hide();
  for (QToolButton* arrow : dialog.CommandC) arrow->hide();
  dialog.ArrangeForBatch(true);
  dialog.OptionSE[0]->setChecked(true);
  dialog.TextSE[0]->setText(QStringLiteral("1"));
  dialog.TextSE[1]->setText(QString::number(n));
  for (QLineEdit* box : dialog.TextSE) box->setEnabled(false);
  if (!dialog.ShowModal()) return;

  Printer printer(services_.shaper, dialog.CurrentPrinter(), dialog.CurrentPapers(),
                  dialog.CurrentDriverSettings());
  if (PrintBatchRun(printer, ChoiceOfPrintDialog(), LeadingNumberOf(dialog.TextSE[0]->text()),
                    LeadingNumberOf(dialog.TextSE[1]->text())) == BatchOutcome::Failed)
    ReportPrintFailure(services_.messages);
}

Form1::BatchOutcome Form1::PrintBatchRun(Printer& printer, const PrintChoice& choice, double first,
                                         double last) {
  QListWidget* driving = DrivingList();
  std::unique_ptr<BatchProgress> progress;
  // Each load redraws the preview, which sets these for the preview; every record prints as the
  // set-up laid the page out.
  LayoutOrigins kept;
  BatchRun run;
  run.groupCount = FileG->count();
  run.entry = [driving](int i) -> std::optional<QString> {
    const QListWidgetItem* entry = driving->item(i);
    if (entry == nullptr) return std::nullopt;
    return entry->text();
  };
  run.setUp = [&](int records) {
    if (NewPageMarkerExists(services_.folders.DriveRoot())) printer.NewPage();
    SetUpPrinter(printer, choice);
    kept = {OriginX, OriginY, SenderShift, AddresseeSpanAdjust};
    progress = std::make_unique<BatchProgress>(*this, records);
  };
  run.load = [&](int i) {
    const bool loaded = SelectBatchEntry(i);
    OriginX = kept.OriginX;
    OriginY = kept.OriginY;
    SenderShift = kept.SenderShift;
    return loaded;
  };
  run.printCard = [&] { PrintOneAddress(printer, choice.copies); };
  run.advance = [&](int done) { progress->Advance(done); };
  BatchOutcome outcome;
  {
    const QScopedValueRollback printing(batchPrinting_, true);
    outcome =
        PrintBatchRecords(printer, run, choice.copies, first, last, services_.messages, kCaption);
  }
  RefreshPreview();
  return outcome;
}

}  // namespace pk
