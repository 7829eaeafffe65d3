#pragma once

#include <vector>

#include "core/text/text.h"

namespace pk {

// What the postal-code search leaves in ynoC.sys: line 1 the postal code, line 2 the address.
struct PostalResult {
  Text code;
  Text address;
};

// The result of ynoC.sys's lines; a missing line reads as empty.
PostalResult PostalResultFromLines(const std::vector<Text>& lines);

// Whether taking `found` into an address field holding `current` needs the user's word: the
// field already holds the found address with more after it (a house number, say).
bool AsksToReplaceAddress(TextView current, TextView found);

}  // namespace pk
