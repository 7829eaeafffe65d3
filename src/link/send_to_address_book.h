#pragma once

#include <QString>

#include "link/batch_records.h"

namespace pk {

class CompanionPrograms;
class MessageBox;

// Sending the addressee to the address book: the file add5r.sys in the data folder, then the
// address book started and told.
class AddressBookSending {
 public:
  // The data folder is read at each use.
  AddressBookSending(MessageBox& messages, const QString& DataFolder,
                     const AddresseeFields& addressee, CompanionPrograms& companions);

  bool WriteSendData();
  void SendToAddressBook();

 private:
  MessageBox& messages_;
  const QString& DataFolder_;
  AddresseeFields addressee_;
  CompanionPrograms& companions_;
};

}  // namespace pk
