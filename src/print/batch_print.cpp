#include "print/batch_print.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <memory>

#include "link/batch_records.h"
#include "model/batch_run.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "model/print_choice.h"
#include "model/qt_text.h"
#include "platform/printer.h"
#include "platform/window_captions.h"
#include "print/form_prt.h"

namespace pk {
namespace {

// Shows how far a long batch has come and keeps the window painted. While it runs, clicks,
// keys, closing and companion messages are held off, so nothing changes the address between its
// load and its print.
class BatchProgress : public QObject {
 public:
  BatchProgress(QWidget& window, int total) : total_(total) {
    if (!window.isVisible()) return;
    dialog_ = std::make_unique<QProgressDialog>(&window);
    dialog_->setWindowTitle(WindowCaption());
    dialog_->setCancelButton(nullptr);
    dialog_->setRange(0, total);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
    qApp->installEventFilter(this);
    shown_.start();
  }
  ~BatchProgress() override {
    if (dialog_) qApp->removeEventFilter(this);
  }
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  // Records print faster than anyone reads a count, so the dialog and the window are brought up
  // to date a few times a second rather than for every record.
  void Advance(int done) {
    if (!dialog_ || !shown_.hasExpired(kRefreshMs)) return;
    shown_.start();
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
  static constexpr qint64 kRefreshMs = 40;
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer shown_;
  int total_;
};

}  // namespace

BatchPrint::BatchPrint(QWidget& window, Services& services, CardSession& session,
                       BatchRecords& records, PrintJob& job, bool& batchPrinting,
                       std::function<void()> refreshPreview,
                       std::function<void(const QStringList&)> printed)
    : window_(window),
      services_(services),
      session_(session),
      records_(records),
      job_(job),
      batchPrinting_(batchPrinting),
      refreshPreview_(std::move(refreshPreview)),
      printed_(std::move(printed)) {}

void BatchPrint::PrintBatch(FormPrt& dialog) {
  const int n = session_.GroupCount();
  dialog.groupCount = n;
  dialog.TextPrt->hide();
  for (QToolButton* arrow : dialog.CommandC) arrow->hide();
  dialog.ArrangeForBatch(true);
  dialog.OptionSE[0]->setChecked(true);
  dialog.TextSE[0]->setText(QStringLiteral("1"));
  dialog.TextSE[1]->setText(QString::number(n));
  for (QLineEdit* box : dialog.TextSE) box->setEnabled(false);
  if (!dialog.ShowModal()) return;

  Printer printer = dialog.OpenPrinter();
  const BatchOutcome outcome =
      PrintBatchRun(printer, dialog.Choice(), LeadingNumberOf(dialog.TextSE[0]->text()),
                    LeadingNumberOf(dialog.TextSE[1]->text()));
  if (outcome == BatchOutcome::Failed) ReportPrintFailure(services_.messages);
  if (outcome == BatchOutcome::Printed && printed_) printed_(printedFiles_);
}

BatchOutcome BatchPrint::PrintBatchRun(Printer& printer, const PrintChoice& choice, double first,
                                       double last) {
  std::unique_ptr<BatchProgress> progress;
  printedFiles_.clear();
  BatchProgressCalls calls;
  calls.started = [&](int records) {
    job_.TakeCurrentAdjustment();
    progress = std::make_unique<BatchProgress>(window_, records);
  };
  calls.advance = [&](int done) { progress->Advance(done); };
  calls.printed = [&](const QString& entry) { printedFiles_ << entry; };
  BatchOutcome outcome;
  {
    const QScopedValueRollback printing(batchPrinting_, true);
    outcome = job_.cards().PrintRange(printer, job_.SurfaceOf(printer), choice, first, last, calls);
  }
  // The record read last is selected in the batch's list and shown, as though stepped to.
  records_.ShowCurrentRecord();
  refreshPreview_();
  return outcome;
}

}  // namespace pk
