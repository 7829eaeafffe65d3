#pragma once

#include <array>

#include "core/text/text.h"

namespace pk {

// A postal code as the address fields hold it, "100-0001": from seven digits written in any
// way ("1000001", "100-0001", "〒１００－０００１"), or six when a spreadsheet dropped the
// leading zero of a number ("600001" → "060-0001"). Any other text comes back trimmed, as typed.
Text NormalizePostalCode(TextView text);

// An address written whole, split into the three address lines as a card shows them: the
// prefecture with the city, ward, or district and town or village; the town with its number;
// the building. Numbers stay as they were written. Where no part can be told, the text stays
// on the first line.
std::array<Text, 3> SplitAddress(TextView address);

// The same split when the parts were given apart: the prefecture and city join on the first
// line, the street on the second, the building on the third; a street written over two lines
// gives its second to the building. Without a city, the prefecture and street are split as a
// whole address.
std::array<Text, 3> AddressFromParts(TextView prefecture, TextView city, TextView street,
                                     TextView building);

// Blanks (half- and full-width) and line breaks at either end removed.
Text Trimmed(TextView text);

}  // namespace pk
