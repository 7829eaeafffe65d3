#include <QListWidget>
#include <QPalette>
#include <cstdlib>

#include "app/control_values.h"
#include "app/form1.h"
#include "core/address_book.h"
#include "link/batch_records.h"
#include "link/companions.h"
#include "platform/message_box.h"

namespace pk {

// The address book's hand-over of a record or a group, started with the "pkapp5" argument.
void Form1::ReceiveHandOver() {
  if (!AddressBookVersionMatches(DataFolder)) {
    if (services_.messages.Show({AddressBookVersionMessage(), QStringLiteral("Pelkora♪"),
                                 MessageIcon::Information, MessageButtons::YesNo}) ==
        MessageAnswer::Yes)
      OpenHomePage(*this);
    // The window is never shown and nothing is saved.
    if (!EndAtOnce) std::quick_exit(0);
    EndAtOnce();
    return;
  }

  if (!CheckS[0]->isChecked()) CheckS[0]->setChecked(true);
  // Without its file the address book handed nothing over: the program starts as usual.
  const auto handed = ReadHandedOver(DataFolder, AddressBookFolder);
  if (!handed) return;
  BatchSource = handed->BatchSource;
  FileGPath = handed->FileGPath;
  FileG->addItems(handed->FileG);
  PutAddressRecord(*this, handed->record);
  if (BatchSource == 0) return;

  ListNarabi->addItems(handed->ListNarabi);
  EnterBatchMode();
  if (FileG->count() == 0) return;
  if (BatchSource == 1) FileG->setCurrentRow(0);
  if (BatchSource == 2) ListNarabi->setCurrentRow(0);
}

void Form1::EnterBatchMode() {
  PictureCom->show();
  PictureCom->raise();
  QPalette sender = CheckS[1]->palette();
  sender.setColor(QPalette::Window, PictureCom->palette().color(QPalette::Window));
  CheckS[1]->setPalette(sender);
  CheckS[1]->setAutoFillBackground(true);
  CommandOption[6]->hide();
  LabelVVer[1]->hide();
  PictureOption->resize(PictureOption->width(), Mm(46));
  PictureOption->show();
  // The panel leaves in view the paper choices, the preview, the sender switch and the settings.
  for (QWidget* shown :
       {Picture1, static_cast<QWidget*>(Picture2), static_cast<QWidget*>(LabelYoko),
        static_cast<QWidget*>(CheckS[1]), PictureOption})
    shown->raise();
}

}  // namespace pk
