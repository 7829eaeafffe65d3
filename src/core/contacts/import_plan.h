#pragma once

#include <vector>

#include "core/book/address_book.h"
#include "core/contacts/imported_contact.h"

namespace pk {

// What a record of an address list needed so that the address book and the window read it back
// as it was written: control characters dropped, a field reading "[TextEnd]" given full-width
// brackets, values longer than a field holds shortened to kFieldCharacters; a record that is
// still larger than a record file may be is left out.
struct RecordFit {
  bool controls = false;
  bool marker = false;
  bool shortened = false;
  bool tooLarge = false;
  bool Changed() const { return controls || marker || shortened || tooLarge; }
};

// Changes the record as RecordFit describes.
RecordFit FitBookRecord(BookRecord& record);

// One contact of an address list as the import shows it before anything is written: the
// characters code page 932 cannot hold, whether the group, or an earlier contact of the list,
// has the same addressee already, and what its record needs to fit the record file.
struct ImportCandidate {
  ImportedContact contact;
  AddressRecord record;
  Text unholdable;
  bool duplicate = false;
  RecordFit fit;
};

std::vector<ImportCandidate> PlanImport(std::vector<ImportedContact> contacts,
                                        const std::vector<AddressRecord>& group);

// What the user chose for the contacts the plan marked.
struct ImportChoice {
  bool unholdableAsQuestionMarks = true;  // otherwise those contacts are left out
  bool duplicatesToo = false;
};

bool Imports(const ImportCandidate& candidate, const ImportChoice& choice);

// The records to write, in the list's order.
std::vector<BookRecord> RecordsToImport(const std::vector<ImportCandidate>& plan,
                                        const ImportChoice& choice);

}  // namespace pk
