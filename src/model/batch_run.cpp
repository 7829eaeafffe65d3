#include "model/batch_run.h"

#include "core/text/number_text.h"
#include "platform/message_box.h"
#include "platform/print_document.h"

namespace pk {

BatchOutcome PrintBatchRecords(PrintDocument& printer, const BatchRun& run, int copies,
                               double first, double last, MessageBox& messages,
                               const QString& caption) {
  const BatchDocument document{
      [&printer] { printer.NewPage(); },
      [&printer] { return printer.PageCount() > 0 || !printer.Failure().isEmpty(); },
      [&printer] { return printer.EndDoc(); }};
  return PrintBatchRecords(document, run, copies, first, last, messages, caption);
}

BatchOutcome PrintBatchRecords(const BatchDocument& document, const BatchRun& run, int copies,
                               double first, double last, MessageBox& messages,
                               const QString& caption) {
  const int n = run.groupCount;
  if (n == 0) {
    messages.Show({QStringLiteral("このグループには登録がありません"), caption,
                   MessageIcon::Information, MessageButtons::Ok});
    return BatchOutcome::Stopped;
  }
  // A range typed as "2.5" counts as its nearest whole record.
  const auto s = WholeNumber(first, 1, n);
  const auto e = WholeNumber(last, 1, n);
  if (!s || !e || *e < *s) {
    messages.Show({QStringLiteral("範囲指定が正しくありません"), caption, MessageIcon::Information,
                   MessageButtons::Ok});
    return BatchOutcome::Stopped;
  }

  const int from = static_cast<int>(*s) - 1;
  const int to = static_cast<int>(*e) - 1;
  run.setUp(to - from + 1);
  int cards = 0;
  int missing = 0;
  for (int i = from; i <= to; ++i) {
    if (run.advance) run.advance(i - from);
    const std::optional<QString> entry = run.entry(i);
    // A name list shorter than the group names no record here: a blank card would be wasted.
    if (!entry) {
      ++missing;
      continue;
    }
    // The break comes before the test, so an entry that is not printed leaves an empty page.
    if (i > from) document.newPage();
    if (entry->startsWith(QStringLiteral("■")) && run.load(i)) {
      run.printCard();
      cards += copies;
    }
  }
  const bool begun = document.begun();
  const BatchOutcome outcome = !begun           ? BatchOutcome::Stopped
                               : document.end() ? BatchOutcome::Printed
                                                : BatchOutcome::Failed;
  // A run that leaves cards unprinted says so, and how many were printed.
  if ((missing > 0 || !begun) && outcome != BatchOutcome::Failed) {
    QString report = QStringLiteral("%1 枚を印刷しました。").arg(cards);
    if (missing > 0)
      report += QStringLiteral("\r\n名前の一覧にない %1 件は印刷していません。").arg(missing);
    messages.Show({report, caption, MessageIcon::Information, MessageButtons::Ok});
  }
  return outcome;
}

}  // namespace pk
