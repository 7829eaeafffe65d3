/*
 * Turns a seven-digit postal code and an address number into the customer barcode's characters,
 * turns those characters into bars, and reads bars back into characters. BarcodeCharacters builds
 * the full 23-character sequence, with start, check and stop. BarcodeBars expands each character
 * through kBars. ReadBarcodeBars matches the same patterns in reverse, and BarcodeText writes
 * characters as readable labels.
 */
#include "core/barcode/customer_barcode.h"

#include <array>
#include <string>

namespace pk {
namespace {

constexpr int kPostalDigits = 7;
constexpr int kAddressPlaces = 13;
// The check character makes the sum of all code and address values a multiple of 19.
constexpr int kCheckModulus = 19;

// The bars of the check values 0 to 18 (digits, hyphen, CC1..CC8), then of start and stop.
constexpr std::array<std::string_view, 21> kBars = {"LTT", "LLT", "LDA", "DLA", "LAD", "LTL", "DAL",
                                                    "ALD", "ADL", "TLL", "TLT", "DAT", "DTA", "ADT",
                                                    "TDA", "ATD", "TAD", "TTL", "LLL", "LD",  "DL"};

// Valid for 0 to 20, the indexes of kBars.
BarcodeCharacter Value(int value) {
  return static_cast<BarcodeCharacter>(value);
}

// A letter is a control code and a digit: A..J CC1 0..9, K..T CC2 0..9, U..Z CC3 0..5.
std::array<BarcodeCharacter, 2> LetterCharacters(char letter) {
  const int index = letter - 'A';
  // For example, 'M' has index 12, giving CC2 then 2.
  return {Value(static_cast<int>(BarcodeCharacter::CC1) + index / 10), Value(index % 10)};
}

}  // namespace

std::vector<BarcodeCharacter> BarcodeCharacters(std::string_view postalCode,
                                                std::string_view addressNumber) {
  std::vector<BarcodeCharacter> body;
  // Expects ASCII digits only; any other character would give a value outside the table.
  for (char digit : postalCode) body.push_back(Value(digit - '0'));
  std::vector<BarcodeCharacter> address;
  for (char c : addressNumber) {
    if (c >= '0' && c <= '9') {
      address.push_back(Value(c - '0'));
    } else if (c == '-') {
      address.push_back(BarcodeCharacter::Hyphen);
    } else {
      const auto pair = LetterCharacters(c);
      address.insert(address.end(), pair.begin(), pair.end());
    }
  }
  // The address part is always 13 places: shorter numbers are padded with CC4, and longer ones are
  // cut. "3-20-5B604" fills 11 places, B taking two, so 2 CC4s follow.
  address.resize(kAddressPlaces, BarcodeCharacter::CC4);
  body.insert(body.end(), address.begin(), address.end());

  int sum = 0;
  for (BarcodeCharacter c : body) sum += static_cast<int>(c);
  // A sum of 40 leaves 2, so the check is 17; a sum of 38 leaves 0, and the outer modulus keeps
  // the check at 0 rather than 19.
  const int check = (kCheckModulus - sum % kCheckModulus) % kCheckModulus;

  std::vector<BarcodeCharacter> all{BarcodeCharacter::Start};
  all.insert(all.end(), body.begin(), body.end());
  all.push_back(Value(check));
  all.push_back(BarcodeCharacter::Stop);
  // Start, check and stop add 3 to the 7 code digits and 13 address places.
  static_assert(kPostalDigits + kAddressPlaces + 3 == 23);
  return all;
}

std::string BarcodeText(const std::vector<BarcodeCharacter>& characters) {
  std::string text;
  for (BarcodeCharacter c : characters) {
    if (!text.empty()) text += ' ';
    const int value = static_cast<int>(c);
    if (c == BarcodeCharacter::Start) {
      text += "STC";
    } else if (c == BarcodeCharacter::Stop) {
      text += "SPC";
    } else if (c == BarcodeCharacter::Hyphen) {
      text += '-';
    } else if (value > static_cast<int>(BarcodeCharacter::Hyphen)) {
      // Control codes follow Hyphen in order, so CC1 is Hyphen plus 1.
      text += "CC" + std::to_string(value - static_cast<int>(BarcodeCharacter::Hyphen));
    } else {
      text += static_cast<char>('0' + value);
    }
  }
  return text;
}

std::vector<Bar> BarcodeBars(const std::vector<BarcodeCharacter>& characters) {
  std::vector<Bar> bars;
  for (BarcodeCharacter c : characters)
    for (char bar : kBars[static_cast<size_t>(c)]) bars.push_back(static_cast<Bar>(bar));
  return bars;
}

std::vector<BarcodeCharacter> ReadBarcodeBars(const std::vector<Bar>& bars) {
  const auto matches = [&](size_t at, std::string_view pattern) {
    if (at + pattern.size() > bars.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i)
      if (static_cast<char>(bars[at + i]) != pattern[i]) return false;
    return true;
  };
  const size_t start = static_cast<size_t>(BarcodeCharacter::Start);
  const size_t stop = static_cast<size_t>(BarcodeCharacter::Stop);
  if (!matches(0, kBars[start])) return {};
  std::vector<BarcodeCharacter> read{BarcodeCharacter::Start};
  size_t at = kBars[start].size();
  // Characters are read three bars at a time while more bars than the stop pattern remain.
  while (at + kBars[stop].size() < bars.size()) {
    size_t value = 0;
    while (value < start && !matches(at, kBars[value])) ++value;
    if (value == start) return {};
    read.push_back(Value(static_cast<int>(value)));
    at += 3;
  }
  // The remaining bars must be exactly the stop pattern; otherwise nothing is returned.
  if (at + kBars[stop].size() != bars.size() || !matches(at, kBars[stop])) return {};
  read.push_back(BarcodeCharacter::Stop);
  return read;
}

}  // namespace pk
