#pragma once

#include <optional>
#include <vector>

#include "core/contacts/csv_table.h"
#include "core/contacts/imported_contact.h"

namespace pk {

// What a column of an address list holds.
enum class ContactField {
  FamilyName,
  GivenName,
  FullName,
  FamilyReading,
  GivenReading,
  FullReading,
  Honorific,
  PostalCode,
  Prefecture,
  City,
  Street,
  Building,
  WholeAddress,
  Company,
  Department,
  Title,
  JointName,
  JointHonorific,
  Phone,
  Email,
  Note,
  // What an address is: "Home" or "Work", as Google's "Address 1 - Label" says it.
  AddressLabel,
};

// A column's place in the contact. Address columns belong to one address of the list (home
// before work); `joint` numbers the joint names (連名1 is 1).
struct ColumnTarget {
  ContactField field;
  int address = 0;
  int joint = 0;
  bool operator==(const ColumnTarget&) const = default;
};

// For each column of the list, where it goes, or nothing for a column left out.
struct ColumnMapping {
  Text preset;  // the program that wrote the list, as recognised from its header
  std::vector<std::optional<ColumnTarget>> columns;
};

// The columns of a header that a known program writes (はがきデザインキット, Google Contacts of
// both header generations, Outlook and the Windows address book in English or Japanese, with
// trailing blanks and colons); `preset` names the program, empty when none was recognised.
ColumnMapping RecogniseHeader(const CsvRow& header);

// Whether the mapping takes a name and an address from the list; without both, the user sets
// the columns.
bool MappingIsUsable(const ColumnMapping& mapping);

// The contact of one record under the mapping. Of several addresses the first that has any
// part filled is taken whole, so parts of a home and a work address never mix.
ImportedContact ContactFromRow(const ColumnMapping& mapping, const CsvRow& row);

// A mapping the user set for a header, kept as text lines and found again by the header.
std::vector<Text> MappingLines(const CsvRow& header, const ColumnMapping& mapping);
std::optional<ColumnMapping> MappingForHeader(const std::vector<Text>& lines, const CsvRow& header);

}  // namespace pk
