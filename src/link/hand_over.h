#pragma once

#include <QString>
#include <functional>

#include "link/batch_records.h"

class QCheckBox;

namespace pk {

class CardSession;
class CompanionPrograms;
class MessageBox;
struct HandedOver;

// Shows the batch panel, and takes it away again when a single record follows a batch.
struct BatchMode {
  std::function<void()> enter;
  std::function<void()> leave;
};

// The address book's hand-over of a record or a group, given with the "pkapp5" argument, or by its
// key message to the window that runs already.
class HandOverReceiver {
 public:
  // The session's folders are read at each use, and it takes the batch's lists and the record;
  // `records` shows them. `EndAtOnce` ends the program at once when the hand-over at the start is
  // refused (the process itself ends when it is not set).
  HandOverReceiver(MessageBox& messages, CardSession& session, QCheckBox& addresseeSwitch,
                   BatchRecords& records, CompanionPrograms& companions, BatchMode batchMode,
                   const std::function<void()>& EndAtOnce);

  void ReceiveHandOver();
  // The same hand-over in a window that runs: the earlier batch's lists go first, and a refused
  // hand-over leaves the window as it was. False when nothing was taken.
  bool ReceiveLaterHandOver();

 private:
  bool VersionMatches();
  void Take(const HandedOver& handed);

  MessageBox& messages_;
  CardSession& session_;
  QCheckBox& addresseeSwitch_;
  BatchRecords& records_;
  CompanionPrograms& companions_;
  BatchMode batchMode_;
  const std::function<void()>& EndAtOnce_;
};

}  // namespace pk
