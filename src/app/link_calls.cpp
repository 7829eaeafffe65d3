// The window's own names for the address-book link and the companion programs.
#include <QApplication>
#include <QTimer>

#include "app/form1.h"
#include "link/batch_records.h"
#include "link/companions.h"
#include "link/hand_over.h"
#include "link/send_to_address_book.h"

namespace pk {

// Order matters here: companions_ and batchRecords_ are passed by reference into handOver_, and
// companions_ into addressBookSending_, so both must exist first.
void Form1::WireLink() {
  companions_ =
      std::make_unique<CompanionPrograms>(services_.messages, services_.processes, ProgramFolder);
  BuildJointNamesButton();
  // ShowSession is called back whenever the batch record changes.
  batchRecords_ = std::make_unique<BatchRecords>(session_, *LabelF15, [this] { ShowSession(); });
  handOver_ = std::make_unique<HandOverReceiver>(
      services_.messages, session_, *CheckS[0], *batchRecords_, *companions_,
      BatchMode{[this] { EnterBatchMode(); }, [this] { LeaveBatchMode(); }}, EndAtOnce);
  addressBookSending_ =
      std::make_unique<AddressBookSending>(services_.messages, session_, *companions_);
}

void Form1::ChangeToProgramFolder() {
  companions_->ChangeToProgramFolder();
}

void Form1::OpenHomePage() {
  companions_->OpenHomePage();
}

void Form1::ReceiveHandOver() {
  handOver_->ReceiveHandOver();
}

void Form1::TakeLaterHandOver() {
  // A print run or a question under way ends first: the batch it steps through must not change
  // under it.
  if (QApplication::activeModalWidget() != nullptr) {
    if (!handOverWaiting_)
      QTimer::singleShot(kHandOverRetryMs, this, [this] {
        handOverWaiting_ = false;
        TakeLaterHandOver();
      });
    handOverWaiting_ = true;
    return;
  }
  // The window is brought forward only when a hand-over was actually taken.
  if (!handOver_->ReceiveLaterHandOver()) return;
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void Form1::PreviousRecord() {
  batchRecords_->PreviousRecord();
}

void Form1::NextRecord() {
  batchRecords_->NextRecord();
}

bool Form1::SelectBatchEntry(int i) {
  return batchRecords_->SelectBatchEntry(i);
}

bool Form1::WriteSendData() {
  return addressBookSending_->WriteSendData();
}

void Form1::SendToAddressBook() {
  addressBookSending_->SendToAddressBook();
}

}  // namespace pk
