#include "link/send_to_address_book.h"

#include <QFileInfo>

#include "core/book/send_data.h"
#include "core/text/line_file.h"
#include "link/companions.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "platform/key_message_channel.h"
#include "platform/window_captions.h"

namespace pk {
AddressBookSending::AddressBookSending(MessageBox& messages, const CardSession& session,
                                       CompanionPrograms& companions)
    : messages_(messages), session_(session), companions_(companions) {}

bool AddressBookSending::WriteSendData() {
  const AddressEntry& entry = session_.State().entry;
  const QString path = session_.DataFolder + QStringLiteral("/add5r.sys");
  if (WriteLines(path.toStdString(),
                 SendDataLines(entry.Text1, entry.ComboKeisyou, entry.jointNames)))
    return true;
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
