#include "core/contacts/contact_address.h"

#include <algorithm>
#include <tuple>

namespace pk {
namespace {

constexpr std::array<TextView, 47> kPrefectures = {
    U"北海道", U"青森県", U"岩手県", U"宮城県", U"秋田県", U"山形県",   U"福島県", U"茨城県",
    U"栃木県", U"群馬県", U"埼玉県", U"千葉県", U"東京都", U"神奈川県", U"新潟県", U"富山県",
    U"石川県", U"福井県", U"山梨県", U"長野県", U"岐阜県", U"静岡県",   U"愛知県", U"三重県",
    U"滋賀県", U"京都府", U"大阪府", U"兵庫県", U"奈良県", U"和歌山県", U"鳥取県", U"島根県",
    U"岡山県", U"広島県", U"山口県", U"徳島県", U"香川県", U"愛媛県",   U"高知県", U"福岡県",
    U"佐賀県", U"長崎県", U"熊本県", U"大分県", U"宮崎県", U"鹿児島県", U"沖縄県"};

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\u3000' || c == U'\t' || c == U'\r' || c == U'\n';
}

// An ASCII or full-width digit.
bool IsAnyDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

int DigitValue(char32_t c) {
  return c <= U'9' ? static_cast<int>(c - U'0') : static_cast<int>(c - U'０');
}

// Characters that belong to a house number once it has begun: digits, kanji numerals, dashes and
// the words of 丁目, 番地, 号 and の.
bool IsNumberPart(char32_t c) {
  constexpr TextView kParts = U"-－‐―ー〇一二三四五六七八九十百千丁目番地号の";
  return IsAnyDigit(c) || kParts.find(c) != TextView::npos;
}

// The length of the municipality at the start of `rest`: a city (with its ward in the cities
// that have wards), a district with its town or village, a ward of Tokyo, or a town or village.
size_t MunicipalityLength(TextView rest) {
  for (size_t i = 1; i < rest.size(); ++i) {
    const char32_t c = rest[i];
    if (c == U'郡') {
      for (size_t k = i + 2; k < std::min(rest.size(), i + 6); ++k)
        if (rest[k] == U'町' || rest[k] == U'村') return k + 1;
      continue;
    }
    if (c == U'市') {
      size_t end = i + 1;
      if (end < rest.size() && rest[end] == U'市') ++end;  // 四日市市, 廿日市市
      for (size_t k = end + 1; k < std::min(rest.size(), end + 5); ++k) {
        if (IsAnyDigit(rest[k]) || IsBlank(rest[k])) break;
        if (rest[k] == U'区') return k + 1;
      }
      return end;
    }
    if (c == U'区') return i + 1;
    if (c == U'町' || c == U'村') {
      // 大町市, 十日町市, 東村山市: the town or village is part of a city's name.
      const TextView after = rest.substr(i + 1, 3);
      if (after.find(U'市') == TextView::npos) return i + 1;
    }
  }
  return 0;
}

// A street split where its house number ends: the town and number, and the building after it.
std::pair<Text, Text> SplitBuilding(TextView street) {
  // The number runs from the first digit while number characters follow; a blank or any other
  // character after it begins the building.
  const auto firstDigit = std::find_if(street.begin(), street.end(), IsAnyDigit);
  size_t end = street.size();
  if (firstDigit != street.end()) {
    end = static_cast<size_t>(firstDigit - street.begin());
    while (end < street.size() && IsNumberPart(street[end])) ++end;
  }
  return {Trimmed(street.substr(0, end)), Trimmed(street.substr(end))};
}

}  // namespace

Text Trimmed(TextView text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return Text(text.substr(first, last - first));
}

Text NormalizePostalCode(TextView text) {
  Text digits;
  bool other = false;
  for (char32_t c : text) {
    if (IsAnyDigit(c))
      digits += static_cast<char32_t>(U'0' + DigitValue(c));
    else if (!IsBlank(c) && TextView(U"〒-－‐ー").find(c) == TextView::npos)
      other = true;
  }
  if (other || (digits.size() != 7 && digits.size() != 6)) return Trimmed(text);
  if (digits.size() == 6) digits.insert(digits.begin(), U'0');
  return digits.substr(0, 3) + U'-' + digits.substr(3);
}

std::array<Text, 3> SplitAddress(TextView address) {
  const Text whole = Trimmed(address);
  TextView rest = whole;
  size_t head = 0;
  for (TextView prefecture : kPrefectures)
    if (rest.starts_with(prefecture)) head = prefecture.size();
  head += MunicipalityLength(rest.substr(head));
  if (head == 0) return {whole, Text(), Text()};
  std::array<Text, 3> lines{Trimmed(rest.substr(0, head)), Text(), Text()};
  std::tie(lines[1], lines[2]) = SplitBuilding(rest.substr(head));
  return lines;
}

std::array<Text, 3> AddressFromParts(TextView prefecture, TextView city, TextView street,
                                     TextView building) {
  Text streetLine = Trimmed(street);
  Text extra;
  if (const size_t brk = streetLine.find_first_of(U"\r\n"); brk != Text::npos) {
    extra = Trimmed(TextView(streetLine).substr(brk));
    streetLine = Trimmed(TextView(streetLine).substr(0, brk));
  }
  Text third = Trimmed(building);
  if (!extra.empty()) third = third.empty() ? extra : extra + U'\u3000' + third;
  if (!Trimmed(city).empty()) return {Trimmed(prefecture) + Trimmed(city), streetLine, third};
  // Without a city the street begins with it, as phones write their addresses.
  std::array<Text, 3> lines = SplitAddress(Trimmed(prefecture) + streetLine);
  if (!third.empty()) lines[2] = lines[2].empty() ? third : lines[2] + U'\u3000' + third;
  return lines;
}

}  // namespace pk
