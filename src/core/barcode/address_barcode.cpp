#include "core/barcode/address_barcode.h"

#include <optional>

#include "core/barcode/address_number.h"
#include "core/text/kanji_number.h"

namespace pk {
namespace {

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'　' || c == U'\t' || c == U'\r' || c == U'\n';
}

// One character as town names are compared: narrow, capital, kanji digits as digits, and the
// small "ヶ" in its spellings.
char32_t Folded(char32_t c) {
  if (c >= U'！' && c <= U'～') c = c - U'！' + U'!';
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  if (const int digit = KanjiDigit(c); digit >= 0) return U'0' + static_cast<char32_t>(digit);
  switch (c) {
    case U'ヶ':
    case U'ヵ':
    case U'が':
    case U'ガ':
      return U'ケ';
    default:
      return c;
  }
}

struct FoldedText {
  Text text;
  std::vector<size_t> origin;  // where each folded character stands in the original
};

FoldedText Fold(TextView original) {
  FoldedText out;
  for (size_t i = 0; i < original.size(); ++i) {
    if (IsBlank(original[i])) continue;
    out.text += Folded(original[i]);
    out.origin.push_back(i);
  }
  return out;
}

// Where the town of an entry ends in the address: after the longest end of the entry's address
// (the town with as much of the city and the prefecture as the user wrote) found in it.
std::optional<size_t> TownEnd(TextView address, const PostalEntries& towns) {
  const FoldedText folded = Fold(address);
  size_t best_length = 0, best_end = 0;
  for (const PostalEntry& town : towns) {
    const Text name = Fold(town.address).text;
    for (size_t start = 0; start < name.size() && name.size() - start > best_length; ++start) {
      const TextView end_of_name = TextView(name).substr(start);
      const size_t at = folded.text.find(end_of_name);
      if (at == Text::npos) continue;
      best_length = end_of_name.size();
      best_end = folded.origin[at + end_of_name.size() - 1] + 1;
      break;
    }
  }
  if (best_length == 0) return std::nullopt;
  return best_end;
}

// The number of a post-office box: "私書箱第215号" 215.
std::string BoxNumber(TextView address) {
  const size_t box = address.find(U"私書箱");
  if (box == TextView::npos) return {};
  const std::string number = AddressNumber(address.substr(box));
  return number.substr(0, number.find('-'));
}

}  // namespace

std::string PostalCodeDigits(TextView field) {
  std::string digits;
  for (char32_t c : field) {
    if (c >= U'０' && c <= U'９') c = c - U'０' + U'0';
    if (c >= U'0' && c <= U'9') {
      digits += static_cast<char>(c);
    } else if (!IsBlank(c) && c != U'〒' && c != U'-' && c != U'－' && c != U'ー' && c != U'―' &&
               c != U'‐' && c != U'−') {
      return {};
    }
  }
  return digits.size() == 7 ? digits : std::string();
}

AddressBarcode CustomerBarcodeFor(TextView postalCode, const std::vector<Text>& addressLines,
                                  const PostalEntries& listed) {
  AddressBarcode out;
  out.postalCode = PostalCodeDigits(postalCode);
  if (out.postalCode.empty()) {
    out.refusal = BarcodeRefusal::NoPostalCode;
    return out;
  }
  if (out.postalCode.ends_with("00")) {
    out.refusal = BarcodeRefusal::Representative;
    return out;
  }
  // The lines are one address; a line break parts words as a blank does.
  Text address;
  for (const Text& line : addressLines) {
    if (!address.empty()) address += U'　';
    address += line;
  }
  PostalEntries towns;
  bool business = false;
  for (const PostalEntry& entry : listed) {
    if (entry.code != out.postalCode) continue;
    if (entry.business.empty()) {
      towns.push_back(entry);
    } else {
      business = true;
    }
  }
  if (!towns.empty()) {
    const auto end = TownEnd(address, towns);
    if (!end) {
      out.refusal = BarcodeRefusal::TownNotFound;
      return out;
    }
    out.addressNumber = AddressNumber(TextView(address).substr(*end));
  } else if (out.postalCode.ends_with("91") && address.find(U"私書箱") != Text::npos) {
    out.addressNumber = BoxNumber(address);
  } else if (!business) {
    out.refusal = BarcodeRefusal::NotListed;
    return out;
  }
  out.characters = BarcodeCharacters(out.postalCode, out.addressNumber);
  return out;
}

Text BarcodeRefusalText(BarcodeRefusal refusal) {
  switch (refusal) {
    case BarcodeRefusal::None:
      break;
    case BarcodeRefusal::NoPostalCode:
      return U"郵便番号が7桁の数字ではありません";
    case BarcodeRefusal::Representative:
      return U"郵便番号が地域の代表番号（下2桁00）です";
    case BarcodeRefusal::NotListed:
      return U"郵便番号が郵便番号データにありません";
    case BarcodeRefusal::TownNotFound:
      return U"住所に郵便番号の町域名が見つかりません";
  }
  return {};
}

}  // namespace pk
