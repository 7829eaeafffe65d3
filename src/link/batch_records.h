#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLabel;

namespace pk {

class CardSession;

// The records of a batch: the session's driving list, a record selected in it and read into the
// session, and stepping through them; the window shows the record and the record caption at the
// top of the batch panel says which it is.
class BatchRecords {
 public:
  // `showRecord` sets the window's fields to the record the session read.
  BatchRecords(CardSession& session, QLabel& LabelF15, std::function<void()> showRecord);

  // Selects entry i of the driving list and loads it, even when it is selected already; false
  // (and an empty addressee) when the name reads no record of the group folder.
  bool SelectBatchEntry(int i);
  void PreviousRecord();
  void NextRecord();
  // Shows the record the session holds, and which it is, as though it had been stepped to.
  void ShowCurrentRecord();
  // The caption before any record is loaded.
  void ClearCaption();

 private:
  // The selection moved to entry i by previous or next: nothing when it stays where it was.
  void Step(int i);

  CardSession& session_;
  QLabel& LabelF15_;
  std::function<void()> showRecord_;
};

}  // namespace pk
