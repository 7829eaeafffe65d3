#include "core/contacts/import_plan.h"

#include <unordered_set>

#include "core/card/file_bounds.h"
#include "core/contacts/book_contact.h"
#include "core/text/line_file.h"

namespace pk {
namespace {

// The record as it is written: with "?" for the characters code page 932 cannot hold.
BookRecord StoredRecord(const ImportCandidate& candidate) {
  return BookRecordFromContact(candidate.unholdable.empty()
                                   ? candidate.contact
                                   : WithUnholdableAsQuestionMarks(candidate.contact));
}

}  // namespace

RecordFit FitBookRecord(BookRecord& record) {
  RecordFit fit;
  size_t characters = 0;
  const auto value = [&](Text& text) {
    Text kept = WithoutControlCharacters(text);
    fit.controls = fit.controls || kept != text;
    if (kept.size() > kFieldCharacters) {
      kept.resize(kFieldCharacters);
      fit.shortened = true;
    }
    text = std::move(kept);
    characters += text.size() + 1;
  };
  for (Text& field : record.address.Text1) {
    value(field);
    fit.marker = fit.marker || field == TextEnd;
    field = WithoutEndMarker(field);
  }
  for (Text& honorific : record.address.ComboKeisyou) value(honorific);
  for (Text& field : record.fields) value(field);
  for (auto& [year, status] : record.status) value(status);
  for (Text& line : record.other) value(line);
  // A character takes at most four bytes stored (a comma is "#$%&"), and the keys and line ends
  // a few hundred more: only a record near the bound is encoded to be measured.
  if (4 * characters + 512 > kAddressBookFileCap)
    fit.tooLarge = LinesBytes(BookRecordLines(record)).size() > kAddressBookFileCap;
  return fit;
}

std::vector<ImportCandidate> PlanImport(std::vector<ImportedContact> contacts,
                                        const std::vector<AddressRecord>& group) {
  std::unordered_set<Text> known;
  for (const AddressRecord& record : group) known.insert(AddresseeKey(record));
  std::vector<ImportCandidate> plan;
  plan.reserve(contacts.size());
  for (ImportedContact& contact : contacts) {
    ImportCandidate candidate{std::move(contact), {}, {}, false, {}};
    candidate.record = ToAddressRecord(candidate.contact);
    candidate.unholdable = UnholdableCharacters(candidate.contact);
    // Compared as it would be stored, so a list imported twice is found again.
    BookRecord stored = StoredRecord(candidate);
    candidate.fit = FitBookRecord(stored);
    candidate.duplicate = !known.insert(AddresseeKey(stored.address)).second;
    plan.push_back(std::move(candidate));
  }
  return plan;
}

bool Imports(const ImportCandidate& candidate, const ImportChoice& choice) {
  return (choice.duplicatesToo || !candidate.duplicate) &&
         (choice.unholdableAsQuestionMarks || candidate.unholdable.empty()) &&
         !candidate.fit.tooLarge;
}

std::vector<BookRecord> RecordsToImport(const std::vector<ImportCandidate>& plan,
                                        const ImportChoice& choice) {
  std::vector<BookRecord> records;
  for (const ImportCandidate& candidate : plan) {
    if (!Imports(candidate, choice)) continue;
    records.push_back(StoredRecord(candidate));
    FitBookRecord(records.back());
  }
  return records;
}

}  // namespace pk
