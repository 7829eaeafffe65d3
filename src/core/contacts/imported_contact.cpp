/*
 * Builds an address-book record from an imported contact and supplies the checks an import makes
 * before writing. Names and readings come from their parts or the whole form, and honorifics and
 * lines follow the addressee rules. The card's address can swap with the other address. Characters
 * code page 932 cannot hold are found or replaced across every text field, and addressees compare
 * by postal code and blank-free name.
 */
#include "core/contacts/imported_contact.h"

#include <algorithm>

#include "core/contacts/contact_address.h"
#include "core/text/cp932.h"

namespace pk {
namespace {

Text Joined(TextView first, TextView second) {
  if (first.empty()) return Text(second);
  if (second.empty()) return Text(first);
  return Text(first) + U'\u3000' + Text(second);
}

template <typename Visit>
void ForEachText(ImportedContact& c, Visit visit) {
  // These are the text fields the check and the replacement cover. A Text field added to
  // ImportedContact is reached by them only once it is listed here.
  for (Text* t : {&c.familyName, &c.givenName, &c.fullName, &c.familyReading, &c.givenReading,
                  &c.fullReading, &c.honorific, &c.postalCode, &c.address[0], &c.address[1],
                  &c.address[2], &c.company, &c.department, &c.title, &c.phone, &c.email, &c.note})
    visit(*t);
  for (auto& [name, honorific] : c.jointNames) {
    visit(name);
    visit(honorific);
  }
}

Text WithoutBlanks(TextView text) {
  Text out;
  for (char32_t c : text)
    if (c != U' ' && c != U'\u3000') out += c;
  return out;
}

}  // namespace

Text PersonName(const ImportedContact& contact) {
  const Text name = Joined(Trimmed(contact.familyName), Trimmed(contact.givenName));
  return name.empty() ? Trimmed(contact.fullName) : name;
}

Text Reading(const ImportedContact& contact) {
  const Text reading = Joined(Trimmed(contact.familyReading), Trimmed(contact.givenReading));
  return reading.empty() ? Trimmed(contact.fullReading) : reading;
}

// Fields are taken untrimmed, and the whole reading is used only when both parts are empty. A
// contact with only a given reading therefore yields an empty family reading.
Text FamilyReadingOrWhole(const ImportedContact& contact) {
  return contact.familyReading.empty() && contact.givenReading.empty() ? contact.fullReading
                                                                       : contact.familyReading;
}

AddressRecord ToAddressRecord(const ImportedContact& contact) {
  AddressRecord record;
  record.Text1[0] = NormalizePostalCode(contact.postalCode);
  for (size_t i = 0; i < 3; ++i) record.Text1[1 + i] = Trimmed(contact.address[i]);
  const Text person = PersonName(contact);
  const Text company = Joined(Trimmed(contact.company), Trimmed(contact.department));
  const Text honorific = Trimmed(contact.honorific);
  // With no person, the company and department are the addressee. 御中 is the default only when that
  // text is non-empty; an honorific still empty here becomes 様 below.
  if (person.empty()) {
    record.Text1[4] = company;
    record.ComboKeisyou[0] = honorific.empty() && !company.empty() ? Text(U"御中") : honorific;
  } else {
    record.Text1[4] = person;
    if (!honorific.empty()) record.ComboKeisyou[0] = honorific;
    // The company's name on a card to the person's home would send it to the wrong door.
    if (contact.addressKind != AddressKind::Home)
      record.Text1[3] = Joined(record.Text1[3], company);
  }
  // Only the first joint name reaches the record.
  if (!contact.jointNames.empty()) {
    const auto& [name, jointHonorific] = contact.jointNames.front();
    record.Text1[5] = Trimmed(name);
    if (!Trimmed(jointHonorific).empty()) record.ComboKeisyou[1] = Trimmed(jointHonorific);
  }
  if (record.ComboKeisyou[0].empty()) record.ComboKeisyou[0] = U"様";
  return record;
}

ImportedContact ToAddressOfKind(ImportedContact contact, AddressKind kind) {
  // Swaps only when the card's address is not already of that kind and the other address is. Both
  // addresses survive: a Home card with a Work other, asked for Work, takes the work address and
  // keeps the home one as its other.
  if (contact.addressKind == kind || !contact.otherAddress || contact.otherAddress->kind != kind)
    return contact;
  OtherAddress& other = *contact.otherAddress;
  std::swap(contact.postalCode, other.postalCode);
  std::swap(contact.address, other.address);
  std::swap(contact.addressKind, other.kind);
  return contact;
}

Text UnholdableCharacters(const ImportedContact& contact) {
  Text found;
  // ForEachText visits mutable fields, hence the copy.
  ImportedContact copy = contact;
  ForEachText(copy, [&](Text& text) {
    for (char32_t c : text)
      if (!Cp932CanHold(c) && found.find(c) == Text::npos) found += c;
  });
  return found;
}

ImportedContact WithUnholdableAsQuestionMarks(ImportedContact contact) {
  ForEachText(contact, [](Text& text) {
    std::replace_if(
        text.begin(), text.end(), [](char32_t c) { return !Cp932CanHold(c); }, U'?');
  });
  return contact;
}

bool SameAddressee(const AddressRecord& a, const AddressRecord& b) {
  return AddresseeKey(a) == AddresseeKey(b);
}

Text AddresseeKey(const AddressRecord& record) {
  // A postal code holds no line break, so the two parts cannot run into each other.
  return NormalizePostalCode(record.Text1[0]) + U'\n' + WithoutBlanks(record.Text1[4]);
}

}  // namespace pk
