#pragma once

#include <QString>
#include <functional>

#include "link/batch_records.h"

class QCheckBox;

namespace pk {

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
  // The folders are read at each use; `EndAtOnce` ends the program at once when the hand-over at
  // the start is refused (the process itself ends when it is not set).
  HandOverReceiver(MessageBox& messages, const QString& DataFolder,
                   const QString& AddressBookFolder, QCheckBox& addresseeSwitch,
                   const BatchWidgets& widgets, BatchPlace place, CompanionPrograms& companions,
                   BatchMode batchMode, const std::function<void()>& EndAtOnce);

  void ReceiveHandOver();
  // The same hand-over in a window that runs: the earlier batch's lists go first, and a refused
  // hand-over leaves the window as it was. False when nothing was taken.
  bool ReceiveLaterHandOver();

 private:
  bool VersionMatches();
  void Take(const HandedOver& handed);

  MessageBox& messages_;
  const QString& DataFolder_;
  const QString& AddressBookFolder_;
  QCheckBox& addresseeSwitch_;
  BatchWidgets widgets_;
  BatchPlace place_;
  CompanionPrograms& companions_;
  BatchMode batchMode_;
  const std::function<void()>& EndAtOnce_;
};

}  // namespace pk
