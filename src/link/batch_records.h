#pragma once

#include "core/address_book.h"
#include "model/handed_over.h"

namespace pk {

class Form1;

// Puts an address-book record into the addressee fields and honorifics of the window.
void PutAddressRecord(Form1& form, const AddressRecord& record);

}  // namespace pk
