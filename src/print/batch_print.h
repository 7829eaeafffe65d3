#pragma once

#include <QStringList>
#include <functional>

#include "model/batch_run.h"
#include "platform/services.h"
#include "print/print_job.h"

class QWidget;

namespace pk {

class BatchRecords;
class CardSession;
class FormPrt;
class Printer;
struct PrintChoice;

// Batch printing: one print dialog, one page set-up and one document for a range of the group's
// records, each read into the session and printed; the batch's lists then show the last one.
class BatchPrint {
 public:
  // `window` is the progress window's parent; `batchPrinting` is set while a batch prints, and
  // the preview is redrawn once it ends; `printed` hears the record files a batch of the print
  // button printed.
  BatchPrint(QWidget& window, Services& services, CardSession& session, BatchRecords& records,
             PrintJob& job, bool& batchPrinting, std::function<void()> refreshPreview,
             std::function<void(const QStringList&)> printed);

  // The batch panel's print button, with its range of records in `dialog`.
  void PrintBatch(FormPrt& dialog);
  // Records first to last (counted from 1) of the driving list on one document of `printer`.
  BatchOutcome PrintBatchRun(Printer& printer, const PrintChoice& choice, double first,
                             double last);

 private:
  QWidget& window_;
  Services& services_;
  CardSession& session_;
  BatchRecords& records_;
  PrintJob& job_;
  bool& batchPrinting_;
  std::function<void()> refreshPreview_;
  std::function<void(const QStringList&)> printed_;
  // The record files the last run printed, in the order printed.
  QStringList printedFiles_;
};

}  // namespace pk
