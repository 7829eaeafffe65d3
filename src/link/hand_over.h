#pragma once

#include <QString>
#include <functional>

#include "link/batch_records.h"

class QCheckBox;

namespace pk {

class CompanionPrograms;
class MessageBox;

// The address book's hand-over of a record or a group, given with the "pkapp5" argument.
class HandOverReceiver {
 public:
  // The folders are read at each use; `enterBatchMode` shows the batch panel, and `EndAtOnce`
  // ends the program at once when the hand-over is refused (the process itself ends when it is
  // not set).
  HandOverReceiver(MessageBox& messages, const QString& DataFolder,
                   const QString& AddressBookFolder, QCheckBox& addresseeSwitch,
                   const BatchWidgets& widgets, BatchPlace place, CompanionPrograms& companions,
                   std::function<void()> enterBatchMode, const std::function<void()>& EndAtOnce);

  void ReceiveHandOver();

 private:
  MessageBox& messages_;
  const QString& DataFolder_;
  const QString& AddressBookFolder_;
  QCheckBox& addresseeSwitch_;
  BatchWidgets widgets_;
  BatchPlace place_;
  CompanionPrograms& companions_;
  std::function<void()> enterBatchMode_;
  const std::function<void()>& EndAtOnce_;
};

}  // namespace pk
