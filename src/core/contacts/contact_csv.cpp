#include "core/contacts/contact_csv.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "core/contacts/contact_address.h"

namespace pk {
namespace {

// A header name as the tables below spell it: full-width letters and brackets made ASCII,
// blanks and a trailing colon dropped, letters in lower case.
std::u32string Normalised(TextView name) {
  std::u32string out;
  for (char32_t c : name) {
    if (c >= U'！' && c <= U'～') c = c - U'！' + U'!';
    if (c == U' ' || c == U'\u3000' || c == U'\t' || c == U'_' || c == U'\uFEFF') continue;
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    out += c;
  }
  while (!out.empty() && out.back() == U':') out.pop_back();
  return out;
}

struct Alias {
  TextView name;
  ContactField field;
  int address = 0;
};

using F = ContactField;

// Names every list agrees on, and the names of each program; an Outlook list has its home
// address first and its work address second.
constexpr Alias kAliases[] = {
    // はがきデザインキット and other Japanese card programs
    {U"氏名", F::FullName},
    {U"名前", F::FullName},
    {U"姓", F::FamilyName},
    {U"名", F::GivenName},
    {U"フリガナ", F::FullReading},
    {U"ふりがな", F::FullReading},
    {U"よみ", F::FullReading},
    {U"姓フリガナ", F::FamilyReading},
    {U"名フリガナ", F::GivenReading},
    {U"セイ", F::FamilyReading},
    {U"メイ", F::GivenReading},
    {U"敬称", F::Honorific},
    {U"郵便番号", F::PostalCode},
    {U"都道府県", F::Prefecture},
    {U"市区町村", F::City},
    {U"番地等", F::Street},
    {U"番地", F::Street},
    {U"建物名", F::Building},
    {U"住所", F::WholeAddress},
    {U"会社名", F::Company},
    {U"部署名", F::Department},
    {U"部署", F::Department},
    {U"役職", F::Title},
    {U"電話番号", F::Phone},
    {U"メールアドレス", F::Email},
    {U"メモ", F::Note},
    {U"備考", F::Note},
    // Google Contacts, the older and the newer header
    {U"name", F::FullName},
    {U"givenname", F::GivenName},
    {U"familyname", F::FamilyName},
    {U"givennameyomi", F::GivenReading},
    {U"familynameyomi", F::FamilyReading},
    {U"yominame", F::FullReading},
    {U"firstname", F::GivenName},
    {U"lastname", F::FamilyName},
    {U"phoneticfirstname", F::GivenReading},
    {U"phoneticlastname", F::FamilyReading},
    {U"organization1-name", F::Company},
    {U"organization1-title", F::Title},
    {U"organization1-department", F::Department},
    {U"organizationname", F::Company},
    {U"organizationtitle", F::Title},
    {U"organizationdepartment", F::Department},
    {U"notes", F::Note},
    {U"e-mail1-value", F::Email},
    {U"phone1-value", F::Phone},
    // Outlook and the Windows address book
    {U"homepostalcode", F::PostalCode, 0},
    {U"homestate", F::Prefecture, 0},
    {U"homecity", F::City, 0},
    {U"homestreet", F::Street, 0},
    {U"homestreet2", F::Building, 0},
    {U"homestreet3", F::Building, 0},
    {U"businesspostalcode", F::PostalCode, 1},
    {U"businessstate", F::Prefecture, 1},
    {U"businesscity", F::City, 1},
    {U"businessstreet", F::Street, 1},
    {U"businessstreet2", F::Building, 1},
    {U"businessstreet3", F::Building, 1},
    {U"company", F::Company},
    {U"department", F::Department},
    {U"jobtitle", F::Title},
    {U"e-mailaddress", F::Email},
    {U"homephone", F::Phone},
    {U"表示名", F::FullName},
    {U"姓(ふりがな)", F::FamilyReading},
    {U"名(ふりがな)", F::GivenReading},
    {U"ふりがな(姓)", F::FamilyReading},
    {U"ふりがな(名)", F::GivenReading},
    {U"フリガナ(姓)", F::FamilyReading},
    {U"フリガナ(名)", F::GivenReading},
    {U"郵便番号(自宅)", F::PostalCode, 0},
    {U"都道府県(自宅)", F::Prefecture, 0},
    {U"市区町村(自宅)", F::City, 0},
    {U"市町村(自宅)", F::City, 0},
    {U"番地(自宅)", F::Street, 0},
    {U"番地2(自宅)", F::Building, 0},
    {U"番地3(自宅)", F::Building, 0},
    {U"郵便番号(会社)", F::PostalCode, 1},
    {U"都道府県(会社)", F::Prefecture, 1},
    {U"市区町村(会社)", F::City, 1},
    {U"市町村(会社)", F::City, 1},
    {U"番地(会社)", F::Street, 1},
    {U"番地2(会社)", F::Building, 1},
    {U"番地3(会社)", F::Building, 1},
    {U"電子メールアドレス", F::Email},
    {U"自宅電話", F::Phone},
};

// "Home", "Work" and their Japanese words; anything else names no kind.
AddressKind KindOfLabel(TextView label) {
  Text lower;
  for (char32_t c : Trimmed(label)) lower += c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
  if (lower.starts_with(U"* ")) lower.erase(0, 2);
  if (lower == U"home" || lower == U"自宅") return AddressKind::Home;
  if (lower == U"work" || lower == U"勤務先" || lower == U"会社") return AddressKind::Work;
  return AddressKind::Unnamed;
}

// Google numbers its addresses: "Address 2 - City" is the city of the second.
std::optional<ColumnTarget> GoogleAddressColumn(TextView name) {
  if (!name.starts_with(U"address")) return std::nullopt;
  size_t i = 7;
  int number = 0;
  // No contact has a hundred addresses: a longer number is no Google header.
  while (i < name.size() && name[i] >= U'0' && name[i] <= U'9' && number < 100)
    number = number * 10 + static_cast<int>(name[i++] - U'0');
  if (number < 1 || number >= 100 || i >= name.size() || name[i] != U'-') return std::nullopt;
  const TextView part = name.substr(i + 1);
  static const std::map<TextView, F> kParts = {{U"postalcode", F::PostalCode},
                                               {U"region", F::Prefecture},
                                               {U"city", F::City},
                                               {U"street", F::Street},
                                               {U"extendedaddress", F::Building},
                                               {U"formatted", F::WholeAddress},
                                               {U"label", F::AddressLabel},
                                               {U"type", F::AddressLabel}};
  const auto found = kParts.find(part);
  if (found == kParts.end()) return std::nullopt;
  return ColumnTarget{found->second, number - 1, 0};
}

// 連名1, 連名２, 連名1敬称: a joint name or its honorific.
std::optional<ColumnTarget> JointColumn(TextView name) {
  if (!name.starts_with(U"連名")) return std::nullopt;
  int number = 0;
  for (char32_t c : name.substr(2))
    // A header names five joint names at most; a longer number is kept to two digits.
    if (c >= U'0' && c <= U'9' && number < 10) number = number * 10 + static_cast<int>(c - U'0');
  const bool honorific = name.find(U"敬称") != TextView::npos;
  return ColumnTarget{honorific ? F::JointHonorific : F::JointName, 0, std::max(number, 1)};
}

std::optional<ColumnTarget> TargetOf(TextView header) {
  const std::u32string name = Normalised(header);
  for (const Alias& alias : kAliases)
    if (Normalised(alias.name) == name) return ColumnTarget{alias.field, alias.address, 0};
  if (auto google = GoogleAddressColumn(name)) return google;
  return JointColumn(name);
}

Text PresetOf(const CsvRow& header) {
  bool google = false, outlook = false, cardKit = false;
  for (const Text& column : header) {
    const std::u32string name = Normalised(column);
    google = google || name.starts_with(U"address1-") || name == U"givennameyomi" ||
             name == U"phoneticfirstname";
    outlook = outlook || name == U"homestreet" || name == U"businessstreet" ||
              name.find(U"(自宅)") != std::u32string::npos ||
              name.find(U"(会社)") != std::u32string::npos;
    cardKit = cardKit || name == U"番地等" || name.starts_with(U"連名");
  }
  if (google) return U"Google";
  if (outlook) return U"Outlook";
  if (cardKit) return U"はがきデザインキット";
  return {};
}

void Append(Text& into, TextView value) {
  const Text trimmed = Trimmed(value);
  if (trimmed.empty()) return;
  if (!into.empty()) into += U'\u3000';
  into += trimmed;
}

constexpr TextView kNone = U"-";

}  // namespace

ColumnMapping RecogniseHeader(const CsvRow& header) {
  ColumnMapping mapping{PresetOf(header), {}};
  for (const Text& column : header) mapping.columns.push_back(TargetOf(column));
  return mapping;
}

bool MappingIsUsable(const ColumnMapping& mapping) {
  bool name = false, address = false;
  for (const auto& target : mapping.columns) {
    if (!target) continue;
    name = name || target->field == F::FullName || target->field == F::FamilyName ||
           target->field == F::GivenName || target->field == F::Company;
    address = address || target->field == F::WholeAddress || target->field == F::Street ||
              target->field == F::City;
  }
  return name && address;
}

ImportedContact ContactFromRow(const ColumnMapping& mapping, const CsvRow& row) {
  ImportedContact contact;
  struct AddressParts {
    Text postal, prefecture, city, street, building, whole, label;
    bool Filled() const {
      return !(postal + prefecture + city + street + building + whole).empty();
    }
  };
  std::map<int, AddressParts> addresses;
  std::map<int, std::pair<Text, Text>> joints;
  for (size_t i = 0; i < mapping.columns.size() && i < row.size(); ++i) {
    if (!mapping.columns[i]) continue;
    const ColumnTarget& target = *mapping.columns[i];
    const Text& value = row[i];
    AddressParts& address = addresses[target.address];
    switch (target.field) {
      case F::FamilyName:
        Append(contact.familyName, value);
        break;
      case F::GivenName:
        Append(contact.givenName, value);
        break;
      case F::FullName:
        Append(contact.fullName, value);
        break;
      case F::FamilyReading:
        Append(contact.familyReading, value);
        break;
      case F::GivenReading:
        Append(contact.givenReading, value);
        break;
      case F::FullReading:
        Append(contact.fullReading, value);
        break;
      case F::Honorific:
        Append(contact.honorific, value);
        break;
      case F::PostalCode:
        Append(address.postal, value);
        break;
      case F::Prefecture:
        Append(address.prefecture, value);
        break;
      case F::City:
        Append(address.city, value);
        break;
      case F::Street:
        address.street += value;
        break;  // its line break marks the building
      case F::Building:
        Append(address.building, value);
        break;
      case F::WholeAddress:
        Append(address.whole, value);
        break;
      case F::Company:
        Append(contact.company, value);
        break;
      case F::Department:
        Append(contact.department, value);
        break;
      case F::Title:
        Append(contact.title, value);
        break;
      case F::JointName:
        Append(joints[target.joint].first, value);
        break;
      case F::JointHonorific:
        Append(joints[target.joint].second, value);
        break;
      case F::Phone:
        Append(contact.phone, value);
        break;
      case F::Email:
        Append(contact.email, value);
        break;
      case F::Note:
        Append(contact.note, value);
        break;
      case F::AddressLabel:
        Append(address.label, value);
        break;
    }
  }
  const auto lines = [](const AddressParts& parts) {
    if (!Trimmed(parts.prefecture + parts.city + parts.street + parts.building).empty())
      return AddressFromParts(parts.prefecture, parts.city, parts.street, parts.building);
    return SplitAddress(parts.whole);
  };
  // An Outlook list names no kind in a column of its own: its first address is the home and its
  // second the business.
  const bool outlook = mapping.preset == U"Outlook";
  const auto kindOf = [outlook](int number, const AddressParts& parts) {
    const AddressKind kind = KindOfLabel(parts.label);
    if (kind != AddressKind::Unnamed || !outlook) return kind;
    return number == 0 ? AddressKind::Home : AddressKind::Work;
  };
  // The card goes to the home when the list names one, else to the first address given; a work
  // address beside the home stays at hand.
  const AddressParts* chosen = nullptr;
  AddressKind chosenKind = AddressKind::Unnamed;
  const AddressParts* work = nullptr;
  for (const auto& [number, parts] : addresses) {
    if (!parts.Filled()) continue;
    const AddressKind kind = kindOf(number, parts);
    if (!chosen || (kind == AddressKind::Home && chosenKind != AddressKind::Home)) {
      chosen = &parts;
      chosenKind = kind;
    }
    if (kind == AddressKind::Work && !work) work = &parts;
  }
  if (chosen) {
    contact.postalCode = NormalizePostalCode(chosen->postal);
    contact.address = lines(*chosen);
    contact.addressKind = chosenKind;
    if (contact.addressKind == AddressKind::Home && work)
      contact.otherAddress =
          OtherAddress{NormalizePostalCode(work->postal), lines(*work), AddressKind::Work};
  }
  for (auto& [number, joint] : joints)
    if (!joint.first.empty()) contact.jointNames.push_back(std::move(joint));
  return contact;
}

std::vector<Text> MappingLines(const CsvRow& header, const ColumnMapping& mapping) {
  std::vector<Text> lines{CsvRecord(header), mapping.preset};
  for (const auto& target : mapping.columns) {
    if (!target) {
      lines.emplace_back(kNone);
      continue;
    }
    const std::string numbers = std::to_string(static_cast<int>(target->field)) + "," +
                                std::to_string(target->address) + "," +
                                std::to_string(target->joint);
    lines.push_back(FromUtf8(numbers));
  }
  return lines;
}

std::optional<ColumnMapping> MappingForHeader(const std::vector<Text>& lines,
                                              const CsvRow& header) {
  const Text key = CsvRecord(header);
  const size_t count = header.size();
  std::optional<ColumnMapping> found;
  // The newest block for the header wins: a mapping set again is appended after the old one.
  for (size_t i = 0; i + 2 + count <= lines.size(); ++i) {
    if (lines[i] != key) continue;
    ColumnMapping mapping{lines[i + 1], {}};
    bool valid = true;
    for (size_t k = 0; k < count && valid; ++k) {
      const Text& line = lines[i + 2 + k];
      if (line == kNone) {
        mapping.columns.emplace_back();
        continue;
      }
      int field = -1, address = 0, joint = 0;
      valid = std::sscanf(ToUtf8(line).c_str(), "%d,%d,%d", &field, &address, &joint) == 3 &&
              field >= 0 && field <= static_cast<int>(F::AddressLabel) && address >= 0 &&
              address <= 9 && joint >= 0 && joint <= 99;
      if (valid) mapping.columns.push_back(ColumnTarget{static_cast<F>(field), address, joint});
    }
    if (valid) found = std::move(mapping);
  }
  return found;
}

}  // namespace pk
