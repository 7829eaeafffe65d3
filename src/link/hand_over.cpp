#include "link/hand_over.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <cstdlib>

#include "link/companions.h"
#include "model/handed_over.h"
#include "platform/message_box.h"

namespace pk {

HandOverReceiver::HandOverReceiver(MessageBox& messages, const QString& DataFolder,
                                   const QString& AddressBookFolder, QCheckBox& addresseeSwitch,
                                   const BatchWidgets& widgets, BatchPlace place,
                                   CompanionPrograms& companions, BatchMode batchMode,
                                   const std::function<void()>& EndAtOnce)
    : messages_(messages),
      DataFolder_(DataFolder),
      AddressBookFolder_(AddressBookFolder),
      addresseeSwitch_(addresseeSwitch),
      widgets_(widgets),
      place_(place),
      companions_(companions),
      batchMode_(std::move(batchMode)),
      EndAtOnce_(EndAtOnce) {}

bool HandOverReceiver::VersionMatches() {
  if (AddressBookVersionMatches(DataFolder_)) return true;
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
  if (const auto handed = ReadHandedOver(DataFolder_, AddressBookFolder_)) Take(*handed);
}

bool HandOverReceiver::ReceiveLaterHandOver() {
  if (!VersionMatches()) return false;
  const auto handed = ReadHandedOver(DataFolder_, AddressBookFolder_);
  if (!handed) return false;
  if (!addresseeSwitch_.isChecked()) addresseeSwitch_.setChecked(true);
  const bool wasBatch = place_.BatchSource != 0;
  widgets_.FileG->clear();
  widgets_.ListNarabi->clear();
  widgets_.LabelF15->setText(QStringLiteral("プレビュー"));
  Take(*handed);
  if (wasBatch && place_.BatchSource == 0) batchMode_.leave();
  return true;
}

void HandOverReceiver::Take(const HandedOver& handed) {
  place_.BatchSource = handed.BatchSource;
  place_.FileGPath = handed.FileGPath;
  widgets_.FileG->addItems(handed.FileG);
  PutAddressRecord(widgets_.addressee, handed.record);
  if (place_.BatchSource == 0) return;

  widgets_.ListNarabi->addItems(handed.ListNarabi);
  batchMode_.enter();
  if (widgets_.FileG->count() == 0) return;
  if (place_.BatchSource == 1) widgets_.FileG->setCurrentRow(0);
  if (place_.BatchSource == 2) widgets_.ListNarabi->setCurrentRow(0);
}

}  // namespace pk
