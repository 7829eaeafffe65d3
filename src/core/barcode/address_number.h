#pragma once

#include <string>

#include "core/text/text.h"

namespace pk {

// The address number (住所表示番号) of the customer barcode, taken from the part of an address
// after the town name as Japan Post extracts it: the digits, the hyphens and every letter that
// stands alone, each run of anything else before them as one hyphen; kanji numerals before
// 丁目, 丁, 番地, 番, 号, 地割, 線, の or ノ as digits; a floor's "F" as a hyphen; no hyphen at
// the start or the end, nor beside a letter. "東3丁目-20-5 郵便・A&bコーポB604号" gives
// "3-20-5B604". Empty when the address holds no number.
std::string AddressNumber(TextView afterTown);

}  // namespace pk
