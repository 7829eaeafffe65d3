#include "core/contacts/book_contact.h"

#include <string>

#include "core/contacts/contact_address.h"
#include "core/text/stored_text.h"

namespace pk {
namespace {

constexpr TextView kTitleKey = U"Yakusyoku=";
constexpr TextView kNoHonorific = U"なし";

Text OneLine(TextView text, char32_t blank) {
  Text out;
  bool broken = false;
  for (char32_t c : text) {
    if (c == U'\r' || c == U'\n') {
      broken = true;
      continue;
    }
    if (broken && !out.empty()) out += blank;
    broken = false;
    out += c;
  }
  return out;
}

Text HonorificOf(TextView text) {
  const Text honorific = Trimmed(text);
  return honorific == kNoHonorific || honorific == U"（なし）" ? Text() : honorific;
}

Text Number(size_t n) {
  return FromUtf8(std::to_string(n));
}

// The text before and after the first full-width blank, as PersonName and Reading join them.
std::pair<Text, Text> SplitAtBlank(TextView text) {
  const size_t blank = text.find(U'\u3000');
  if (blank == TextView::npos) return {};
  return {Text(text.substr(0, blank)), Text(text.substr(blank + 1))};
}

Text Joined(TextView first, TextView second) {
  if (second.empty()) return Text(first);
  if (first.empty()) return Text(second);
  return Text(first) + U'\u3000' + Text(second);
}

}  // namespace

BookRecord BookRecordFromContact(const ImportedContact& contact) {
  BookRecord record;
  record.address = ToAddressRecord(contact);
  for (Text& field : record.address.Text1) field = OneLine(field, U'\u3000');
  for (Text& honorific : record.address.ComboKeisyou) honorific = HonorificOf(honorific);
  const std::pair<BookField, const Text*> fields[] = {{BookField::Company, &contact.company},
                                                      {BookField::Department, &contact.department},
                                                      {BookField::Telephone, &contact.phone},
                                                      {BookField::Mail, &contact.email},
                                                      {BookField::Memo, &contact.note}};
  record.Field(BookField::Reading1) = OneLine(Reading(contact), U' ');
  for (const auto& [field, value] : fields) record.Field(field) = OneLine(Trimmed(*value), U' ');
  if (const Text title = OneLine(Trimmed(contact.title), U' '); !title.empty())
    record.other.push_back(Text(kTitleKey) + EncodeTextLine(title));
  for (size_t i = 1; i < contact.jointNames.size(); ++i) {
    const auto& [name, honorific] = contact.jointNames[i];
    const Text key = Text(kJointNameKey) + Number(i + 1);
    record.other.push_back(key + U"=" + EncodeTextLine(OneLine(Trimmed(name), U'\u3000')));
    if (!Trimmed(honorific).empty())
      record.other.push_back(key + Text(kJointHonorificKey) +
                             EncodeTextLine(OneLine(Trimmed(honorific), U'\u3000')));
  }
  return record;
}

ImportedContact ContactFromBookRecord(const BookRecord& record) {
  const auto& text1 = record.address.Text1;
  ImportedContact contact;
  contact.postalCode = text1[0];
  contact.company = record.Field(BookField::Company);
  contact.department = record.Field(BookField::Department);
  contact.phone = record.Field(BookField::Telephone);
  contact.email = record.Field(BookField::Mail);
  contact.note = record.Field(BookField::Memo);
  const Text company = Joined(contact.company, contact.department);
  const auto honorific = [](const Text& text) { return text.empty() ? Text(kNoHonorific) : text; };
  contact.honorific = honorific(record.address.ComboKeisyou[0]);
  contact.address = {text1[1], text1[2], text1[3]};
  if (company.empty() || text1[4] != company) {
    // A person: the company the import put after the building goes back to its own field.
    if (auto [family, given] = SplitAtBlank(text1[4]); !family.empty() || !given.empty()) {
      contact.familyName = family;
      contact.givenName = given;
    } else {
      contact.fullName = text1[4];
    }
    Text& building = contact.address[2];
    // The company after the building says the card went to the work address; a company kept
    // off the card, that it went home.
    if (!company.empty())
      contact.addressKind = building.ends_with(company) ? AddressKind::Work : AddressKind::Home;
    if (!company.empty() && building.ends_with(company)) {
      building.erase(building.size() - company.size());
      if (!building.empty() && building.back() == U'\u3000') building.pop_back();
    }
  }
  const Text& reading = record.Field(BookField::Reading1);
  if (auto [family, given] = SplitAtBlank(reading); !family.empty() || !given.empty()) {
    contact.familyReading = family;
    contact.givenReading = given;
  } else {
    contact.fullReading = reading;
  }
  if (!text1[5].empty())
    contact.jointNames.emplace_back(text1[5], honorific(record.address.ComboKeisyou[1]));
  for (const Text& line : record.other) {
    if (line.starts_with(kTitleKey)) {
      contact.title = DecodeTextLine(TextView(line).substr(kTitleKey.size()));
      continue;
    }
    if (!line.starts_with(kJointNameKey) || contact.jointNames.empty()) continue;
    const size_t equals = line.find(U'=');
    const Text key = line.substr(0, equals + 1);
    const Text value = DecodeTextLine(TextView(line).substr(equals + 1));
    const Text number = Number(contact.jointNames.size() + 1);
    if (key == Text(kJointNameKey) + number + U"=")
      contact.jointNames.emplace_back(value, Text());
    else if (key ==
             Text(kJointNameKey) + Number(contact.jointNames.size()) + Text(kJointHonorificKey))
      contact.jointNames.back().second = value;
  }
  return contact;
}

}  // namespace pk
