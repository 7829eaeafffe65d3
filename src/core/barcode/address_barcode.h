#pragma once

#include <string>
#include <vector>

#include "core/barcode/customer_barcode.h"
#include "core/postal/postal_entry.h"

namespace pk {

// Why an address gets no customer barcode.
enum class BarcodeRefusal {
  None,
  NoPostalCode,    // the code field holds no seven digits
  Representative,  // a code ending in 00 stands for a whole area, not for one town
  NotListed,       // the postal-code list has no town, business or post-office box for it
  TownNotFound,    // the address does not name the code's town, so it cannot be split there
};

struct AddressBarcode {
  BarcodeRefusal refusal = BarcodeRefusal::None;
  std::string postalCode;                    // seven ASCII digits
  std::string addressNumber;                 // as extracted
  std::vector<BarcodeCharacter> characters;  // empty when refused
};

// The customer barcode of an addressee. The address lines are read as one address, split at the
// end of the town that the postal-code list gives for the code (the prefecture and the city may
// be left out, "ヶ" and "が" may stand for "ケ", numbers may be written in kanji or in digits);
// the address number is taken from what follows. A business's own code and a post-office box's
// code carry the code alone, the box with its number. `listed` holds the list's entries of the
// code (others are passed over).
AddressBarcode CustomerBarcodeFor(TextView postalCode, const std::vector<Text>& addressLines,
                                  const PostalEntries& listed);

// The code as seven ASCII digits, typed with full-width digits, "〒", dashes or blanks; empty
// when it is not seven digits.
std::string PostalCodeDigits(TextView field);

// What the user is told when an address gets no barcode.
Text BarcodeRefusalText(BarcodeRefusal refusal);

}  // namespace pk
