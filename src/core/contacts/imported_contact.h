#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/book/address_book.h"
#include "core/text/text.h"

namespace pk {

// What an address list says an address is.
enum class AddressKind { Unnamed, Home, Work };

// An address of a contact besides the one its card takes.
struct OtherAddress {
  Text postalCode;
  std::array<Text, 3> address;
  AddressKind kind = AddressKind::Unnamed;
  bool operator==(const OtherAddress&) const = default;
};

// One person or company as an address list from elsewhere describes it, before it becomes an
// address-book record.
struct ImportedContact {
  Text familyName, givenName;
  Text fullName;  // when the list gives the name whole
  Text familyReading, givenReading;
  Text fullReading;
  Text honorific;  // empty: 様 for a person, 御中 for a company alone
  Text postalCode;
  std::array<Text, 3> address;  // the address the card takes
  AddressKind addressKind = AddressKind::Unnamed;
  // A list that gives a home and a work address: the one the card does not take.
  std::optional<OtherAddress> otherAddress;
  Text company, department, title;
  std::vector<std::pair<Text, Text>> jointNames;  // 連名, each with its honorific
  Text phone, email, note;

  bool operator==(const ImportedContact&) const = default;
};

// The name as a card prints it: family and given name with a full-width blank between them, or
// the name given whole.
Text PersonName(const ImportedContact& contact);
Text Reading(const ImportedContact& contact);
// The family name's reading, or the reading given whole where the list gave it so: the one
// place that an exported list has for a reading without parts.
Text FamilyReadingOrWhole(const ImportedContact& contact);

// The record the address book keeps: the postal code, the three address lines, the person on
// the first name line with its honorific and the first joint name on the second. A company
// without a person is the addressee itself, with 御中; beside a person, the company and its
// department follow the building on the third address line, unless the card goes to the
// person's home.
AddressRecord ToAddressRecord(const ImportedContact& contact);

// The contact with its card going to the address of the kind, when the list gave one beside the
// other; as it was otherwise.
ImportedContact ToAddressOfKind(ImportedContact contact, AddressKind kind);

// The characters of the contact that code page 932 cannot hold, each once, in order of first use.
Text UnholdableCharacters(const ImportedContact& contact);
// The same contact with each of those characters written as "?", as the address book stores it.
ImportedContact WithUnholdableAsQuestionMarks(ImportedContact contact);

// Two records name the same addressee when the first names (blanks ignored) and the postal codes
// agree; the key is equal exactly then.
bool SameAddressee(const AddressRecord& a, const AddressRecord& b);
Text AddresseeKey(const AddressRecord& record);

}  // namespace pk
