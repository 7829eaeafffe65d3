#include "link/send_to_address_book.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "core/book/send_data.h"
#include "core/text/line_file.h"
#include "link/companions.h"
#include "model/file_messages.h"
#include "platform/key_message_channel.h"
#include "platform/window_captions.h"

namespace pk {
AddressBookSending::AddressBookSending(MessageBox& messages, const QString& DataFolder,
                                       const AddresseeFields& addressee,
                                       CompanionPrograms& companions)
    : messages_(messages),
      DataFolder_(DataFolder),
      addressee_(addressee),
      companions_(companions) {}

bool AddressBookSending::WriteSendData() {
  std::array<Text, 6> fields;
  for (size_t k = 0; k < fields.size(); ++k)
    fields[k] = addressee_.Text1[k]->text().toStdU32String();
  std::array<Text, 2> honorifics;
  for (size_t k = 0; k < honorifics.size(); ++k)
    honorifics[k] = addressee_.ComboKeisyou[k]->currentText().toStdU32String();
  const QString path = DataFolder_ + QStringLiteral("/add5r.sys");
  const std::vector<JointName> joints =
      addressee_.jointNames ? addressee_.jointNames() : std::vector<JointName>{};
  if (WriteLines(path.toStdString(), SendDataLines(fields, honorifics, joints))) return true;
  ReportWriteFailure(messages_, path);
  return false;
}

// Hands the addressee to the address book: the file first, whether or not the address book is
// installed, then the address book started and told with Shift+F12. An address book only just
// started is not listening yet and takes the file when it reads its files at start.
void AddressBookSending::SendToAddressBook() {
  if (!WriteSendData()) return;
  const bool installed = QFileInfo(companions_.ExecutablePath(Companion::Kasane)).isFile();
  // Says so when the address book is missing; a failed start is passed over.
  companions_.StartCompanion(Companion::Kasane, {QStringLiteral("pkapp5")});
  if (installed) SendKeyMessage(AddressBookCaption(), QStringLiteral("123_1"));
}

}  // namespace pk
