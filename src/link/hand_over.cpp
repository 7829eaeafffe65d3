#include "link/hand_over.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <cstdlib>

#include "link/companions.h"
#include "model/card_session.h"
#include "model/handed_over.h"
#include "platform/message_box.h"

namespace pk {

HandOverReceiver::HandOverReceiver(MessageBox& messages, CardSession& session,
                                   QCheckBox& addresseeSwitch, const BatchWidgets& widgets,
                                   CompanionPrograms& companions, BatchMode batchMode,
                                   const std::function<void()>& EndAtOnce)
    : messages_(messages),
      session_(session),
      addresseeSwitch_(addresseeSwitch),
      widgets_(widgets),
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
  widgets_.FileG->clear();
  widgets_.ListNarabi->clear();
  widgets_.LabelF15->setText(QStringLiteral("プレビュー"));
  Take(*handed);
  if (wasBatch && session_.BatchSource == 0) batchMode_.leave();
  return true;
}

void HandOverReceiver::Take(const HandedOver& handed) {
  session_.TakeBatch(handed);
  widgets_.FileG->addItems(handed.FileG);
  PutAddressRecord(widgets_.addressee, handed.record);
  if (session_.BatchSource == 0) return;

  widgets_.ListNarabi->addItems(handed.ListNarabi);
  batchMode_.enter();
  if (widgets_.FileG->count() == 0) return;
  if (session_.BatchSource == 1) widgets_.FileG->setCurrentRow(0);
  if (session_.BatchSource == 2) widgets_.ListNarabi->setCurrentRow(0);
}

}  // namespace pk
