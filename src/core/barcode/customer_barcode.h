#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pk {

// A character of Japan Post's customer barcode, by its check value: the digits 0 to 9, the
// hyphen 10, the control codes CC1 to CC8 11 to 18; the start and stop codes after them.
enum class BarcodeCharacter : int {
  Hyphen = 10,
  CC1 = 11,
  CC4 = 14,
  CC8 = 18,
  Start = 19,
  Stop = 20,
};

// The four bars: long, the upper and the lower half-long ones, and the short timing bar.
enum class Bar : char { Long = 'L', Ascender = 'A', Descender = 'D', Timing = 'T' };

// The 23 characters of a barcode: the start code, the seven digits of the postal code, the
// address number in 13 places (a letter takes two, its control code and a digit; a longer
// number is cut, keeping a letter's control code that falls on the 13th place; a shorter one is
// filled with CC4), the check digit that makes the sum of the check values a multiple of 19, and
// the stop code. The postal code is seven ASCII digits; the address number holds digits,
// hyphens and capital letters only.
std::vector<BarcodeCharacter> BarcodeCharacters(std::string_view postalCode,
                                                std::string_view addressNumber);

// The characters as the manual writes them one by one: "STC 1 0 0 0 0 1 3 1 - 3 ... CC4 9 SPC".
std::string BarcodeText(const std::vector<BarcodeCharacter>& characters);

// Three bars a character, two for the start and the stop code.
std::vector<Bar> BarcodeBars(const std::vector<BarcodeCharacter>& characters);

// The characters read back from bars; empty when the bars spell no such sequence.
std::vector<BarcodeCharacter> ReadBarcodeBars(const std::vector<Bar>& bars);

}  // namespace pk
