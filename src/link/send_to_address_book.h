#pragma once

#include <QString>

namespace pk {

class CardSession;
class CompanionPrograms;
class MessageBox;

// Sending the addressee to the address book: the file add5r.sys in the data folder, then the
// address book started and told.
class AddressBookSending {
 public:
  // Sends the session's addressee; its data folder is read at each use.
  AddressBookSending(MessageBox& messages, const CardSession& session,
                     CompanionPrograms& companions);

  bool WriteSendData();
  void SendToAddressBook();

 private:
  MessageBox& messages_;
  const CardSession& session_;
  CompanionPrograms& companions_;
};

}  // namespace pk
