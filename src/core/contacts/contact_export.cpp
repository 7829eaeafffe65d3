/*
 * Writes contacts as a Google Contacts CSV. Header gives the fixed column names and then five
 * pairs of joint-name and joint-honorific columns. Row lays out one contact in that same column
 * order, and WriteGoogleCsv joins the header and one row per contact. Header and Row must change
 * together, since a column added to only one shifts every later field.
 */
#include "core/contacts/contact_export.h"

#include <algorithm>

#include "core/contacts/csv_table.h"

namespace pk {
namespace {

// Header and Row both use this count, so every row has as many fields as the header. Joint names
// past the fifth are not written.
constexpr size_t kJointColumns = 5;

CsvRow Header() {
  CsvRow header{U"First Name",
                U"Last Name",
                U"Phonetic First Name",
                U"Phonetic Last Name",
                U"Name Prefix",
                U"Organization Name",
                U"Organization Title",
                U"Organization Department",
                U"Notes",
                U"E-mail 1 - Label",
                U"E-mail 1 - Value",
                U"Phone 1 - Label",
                U"Phone 1 - Value",
                U"Address 1 - Label",
                U"Address 1 - Street",
                U"Address 1 - City",
                U"Address 1 - Region",
                U"Address 1 - Postal Code",
                U"Address 1 - Extended Address",
                U"敬称"};
  // For i = 1 this adds "連名1" and then "連名1敬称", so ten columns follow "敬称".
  for (size_t i = 1; i <= kJointColumns; ++i) {
    const Text number = FromUtf8(std::to_string(i));
    header.push_back(U"連名" + number);
    header.push_back(U"連名" + number + U"敬称");
  }
  return header;
}

// What the address is, so that the card goes to the same door when the list is read again.
Text AddressLabel(AddressKind kind) {
  switch (kind) {
    case AddressKind::Home:
      return U"Home";
    case AddressKind::Work:
      return U"Work";
    case AddressKind::Unnamed:
      break;
  }
  // An unnamed address gets an empty label.
  return {};
}

CsvRow Row(const ImportedContact& c) {
  // A name known only whole goes where the given name stands, which prints it unchanged.
  const bool whole = c.familyName.empty() && c.givenName.empty();
  // The address parts are not in column order: address[1] goes to Street, address[0] to City and
  // address[2] to Extended Address. Region always stays empty.
  CsvRow row{whole ? c.fullName : c.givenName,
             c.familyName,
             c.givenReading,
             FamilyReadingOrWhole(c),
             Text(),
             c.company,
             c.title,
             c.department,
             c.note,
             c.email.empty() ? Text() : Text(U"* Home"),
             c.email,
             c.phone.empty() ? Text() : Text(U"Home"),
             c.phone,
             AddressLabel(c.addressKind),
             c.address[1],
             c.address[0],
             Text(),
             c.postalCode,
             c.address[2],
             c.honorific};
  for (size_t i = 0; i < kJointColumns; ++i) {
    const bool present = i < c.jointNames.size();
    row.push_back(present ? c.jointNames[i].first : Text());
    row.push_back(present ? c.jointNames[i].second : Text());
  }
  return row;
}

}  // namespace

std::string WriteGoogleCsv(const std::vector<ImportedContact>& contacts) {
  // The byte-order mark comes before the header only, and CR LF ends every record, the last
  // included.
  std::string out = "\xEF\xBB\xBF" + ToUtf8(CsvRecord(Header())) + "\r\n";
  for (const ImportedContact& contact : contacts) out += ToUtf8(CsvRecord(Row(contact))) + "\r\n";
  return out;
}

}  // namespace pk
