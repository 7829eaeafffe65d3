#include "link/batch_records.h"

#include <QLabel>

#include "model/card_session.h"

namespace pk {

BatchRecords::BatchRecords(CardSession& session, QLabel& LabelF15, std::function<void()> showRecord)
    : session_(session), LabelF15_(LabelF15), showRecord_(std::move(showRecord)) {}

bool BatchRecords::SelectBatchEntry(int i) {
  if (i < 0 || i >= session_.DrivingList().size()) return false;
  // The session's change redraws the card; the fields then show what it read.
  const bool loaded = session_.SelectBatchEntry(i);
  ShowCurrentRecord();
  return loaded;
}

void BatchRecords::ShowCurrentRecord() {
  showRecord_();
  const int index = session_.CurrentRecord();
  if (index < 0) return;
  LabelF15_.setText(QStringLiteral("プレビュー：%1/%2").arg(index + 1).arg(session_.GroupCount()));
}

void BatchRecords::ClearCaption() {
  LabelF15_.setText(QStringLiteral("プレビュー"));
}

void BatchRecords::PreviousRecord() {
  const auto count = session_.DrivingList().size();
  if (count == 0) return;
  const int row = session_.CurrentRecord();
  Step(row == 0 ? static_cast<int>(count) - 1 : row - 1);
}

void BatchRecords::NextRecord() {
  const auto count = session_.DrivingList().size();
  if (count == 0) return;
  const int row = session_.CurrentRecord();
  Step(row == count - 1 ? 0 : row + 1);
}

void BatchRecords::Step(int i) {
  if (i != session_.CurrentRecord()) SelectBatchEntry(i);
}

}  // namespace pk
