#include "link/hand_over.h"

#include <QCheckBox>
#include <cstdlib>

#include "link/companions.h"
#include "model/card_session.h"
#include "model/handed_over.h"
#include "platform/message_box.h"

namespace pk {

HandOverReceiver::HandOverReceiver(MessageBox& messages, CardSession& session,
                                   QCheckBox& addresseeSwitch, BatchRecords& records,
                                   CompanionPrograms& companions, BatchMode batchMode,
                                   const std::function<void()>& EndAtOnce)
    : messages_(messages),
      session_(session),
      addresseeSwitch_(addresseeSwitch),
      records_(records),
      companions_(companions),
      batchMode_(std::move(batchMode)),
      EndAtOnce_(EndAtOnce) {}

bool HandOverReceiver::VersionMatches() {
  if (AddressBookVersionMatches(session_.DataFolder)) return true;
  if (messages_.Show({AddressBookVersionMessage(), QStringLiteral("Pelkora♪"),
                      MessageIcon::Information, MessageButtons::YesNo}) == MessageAnswer::Yes)
    companions_.OpenHomePage();
  return false;
}

void HandOverReceiver::ReceiveHandOver() {
  if (!VersionMatches()) {
    // The window is never shown and nothing is saved.
    if (!EndAtOnce_) std::quick_exit(0);
    EndAtOnce_();
    return;
  }
  if (!addresseeSwitch_.isChecked()) addresseeSwitch_.setChecked(true);
  // Without its file the address book handed nothing over: the program starts as usual.
  if (const auto handed = ReadHandedOver(session_.DataFolder, session_.AddressBookFolder))
    Take(*handed);
}

bool HandOverReceiver::ReceiveLaterHandOver() {
  if (!VersionMatches()) return false;
  const auto handed = ReadHandedOver(session_.DataFolder, session_.AddressBookFolder);
  if (!handed) return false;
  if (!addresseeSwitch_.isChecked()) addresseeSwitch_.setChecked(true);
  const bool wasBatch = session_.BatchSource != 0;
  records_.ClearCaption();
  Take(*handed);
  if (wasBatch && session_.BatchSource == 0) batchMode_.leave();
  return true;
}

void HandOverReceiver::Take(const HandedOver& handed) {
  session_.TakeBatch(handed);
  session_.LoadAddressRecord(handed.record);
  records_.ShowCurrentRecord();
  if (session_.BatchSource == 0) return;

  batchMode_.enter();
  // The driving list's first entry is selected, which loads it in place of the record above.
  if (session_.GroupCount() == 0) return;
  if (session_.BatchSource == 1 || session_.BatchSource == 2) records_.SelectBatchEntry(0);
}

}  // namespace pk
