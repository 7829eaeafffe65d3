// Address lists from other programs: a CSV or vCard file of any bytes reads into records without
// a crash, and every CSV record read is written back to the same fields. The address book's road
// too: the file planned as an import, its records written, read back and exported.
#include <cstdlib>

#include "core/contacts/book_contact.h"
#include "core/contacts/contact_csv.h"
#include "core/contacts/contact_file.h"
#include "core/contacts/import_plan.h"
#include "core/contacts/import_text.h"
#include "core/contacts/vcard.h"
#include "core/text/line_file.h"
#include "core/text/stored_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = pk::Bytes(data, size);
  if (const auto file = pk::ReadContactFile(bytes); std::holds_alternative<pk::ContactFile>(file)) {
    const pk::ContactFile& list = std::get<pk::ContactFile>(file);
    std::vector<pk::ImportedContact> contacts = list.cards;
    const pk::ColumnMapping columns = pk::RecogniseHeader(list.header);
    for (const pk::CsvRow& row : list.rows) contacts.push_back(pk::ContactFromRow(columns, row));
    const auto plan = pk::PlanImport(std::move(contacts), {});
    for (const pk::BookRecord& record : pk::RecordsToImport(plan, {true, true})) {
      // Every record written fits the record file and reads back with its field block whole.
      const std::vector<pk::Text> lines = pk::BookRecordLines(record);
      if (pk::LinesBytes(lines).size() > pk::kAddressBookFileCap) std::abort();
      const auto back = pk::ParseBookRecord(lines);
      if (!back || back->address.Text1[5] != pk::DecodeTextLine(lines[5])) std::abort();
      pk::BookRecordFromContact(pk::ContactFromBookRecord(*back));
    }
  }
  if (const auto cards = pk::ParseVCards(bytes);
      std::holds_alternative<std::vector<pk::ImportedContact>>(cards)) {
    for (const auto& card : std::get<std::vector<pk::ImportedContact>>(cards))
      pk::ToAddressRecord(card);
  }
  const auto text = pk::DecodeImportText(bytes);
  if (!std::holds_alternative<pk::ImportText>(text)) return 0;
  const auto parsed = pk::ParseCsv(std::get<pk::ImportText>(text).text);
  // The file's bytes read as its decoded text does.
  if (std::get<pk::ImportText>(text).encoding == pk::ImportEncoding::Utf8 &&
      pk::ParseCsvBytes(bytes, pk::FromUtf8) != parsed)
    std::abort();
  if (!std::holds_alternative<std::vector<pk::CsvRow>>(parsed)) return 0;
  const auto& rows = std::get<std::vector<pk::CsvRow>>(parsed);
  if (rows.empty()) return 0;
  const pk::ColumnMapping mapping = pk::RecogniseHeader(rows.front());
  for (const pk::CsvRow& row : rows) {
    pk::ToAddressRecord(pk::ContactFromRow(mapping, row));
    const auto again = pk::ParseCsv(pk::CsvRecord(row));
    // A record of one empty field is a blank line, which holds no record.
    if (row.size() == 1 && row[0].empty()) continue;
    if (!std::holds_alternative<std::vector<pk::CsvRow>>(again) ||
        std::get<std::vector<pk::CsvRow>>(again) != std::vector<pk::CsvRow>{row})
      std::abort();
  }
  return 0;
}
