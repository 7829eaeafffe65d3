#pragma once

#include <memory>

#include "app/form1.h"
#include "support/address_book_files.h"

namespace pk {

// The address book's files, and the window started with "pkapp5" as the address book starts it.
class AddressBookWorld : public AddressBookFiles {
 public:
  std::unique_ptr<Form1> Start() { return world.Start({QStringLiteral("pkapp5")}); }
};

}  // namespace pk
