/*
 * Checks that a contact converted to a book record survives a round trip. BookRecordFromContact
 * builds the record from an imported contact, BookRecordLines and ParseBookRecord write it as
 * lines and read it back, and ContactFromBookRecord turns it into a contact that converts to the
 * same record. The second test does the same for every sample contact, passing the exported
 * contacts through the Google CSV writer and the vCard writer and back through their readers.
 * ExpectSameRecord compares the address lines, the honorific combos, fields and other, so a round
 * trip must keep all four.
 */
#include "core/contacts/book_contact.h"

#include <gtest/gtest.h>

#include "core/contacts/contact_export.h"
#include "core/contacts/vcard.h"
#include "core/import_fixture.h"

namespace pk {
namespace {

// Every contact of the samples, as the import reads them.
std::vector<ImportedContact> SampleContacts() {
  std::vector<ImportedContact> contacts;
  // Each CSV sample has its header at row 0, which RecogniseHeader turns into the mapping, so data
  // rows start at index 1.
  for (const std::string file : {"hagaki_kit.csv", "google_new.csv", "outlook_ja.csv"}) {
    const auto rows = SampleRows(file);
    const ColumnMapping mapping = RecogniseHeader(rows.at(0));
    for (size_t i = 1; i < rows.size(); ++i) contacts.push_back(ContactFromRow(mapping, rows[i]));
  }
  for (const char* file : {"contacts_30.vcf", "phone_21.vcf"}) {
    // std::get throws if ParseVCards returns its other alternative, so a sample that fails to
    // parse fails the test here.
    const auto cards = std::get<std::vector<ImportedContact>>(ParseVCards(ImportSample(file)));
    contacts.insert(contacts.end(), cards.begin(), cards.end());
  }
  return contacts;
}

// Only these four members are compared, so anything else a record holds may differ after a round
// trip.
void ExpectSameRecord(const BookRecord& actual, const BookRecord& expected) {
  EXPECT_EQ(actual.address.Text1, expected.address.Text1);
  EXPECT_EQ(actual.address.ComboKeisyou, expected.address.ComboKeisyou);
  EXPECT_EQ(actual.fields, expected.fields);
  EXPECT_EQ(actual.other, expected.other);
}

TEST(BookContact, WhatTheBookHasNoFieldForIsKeptAndComesBack) {
  ImportedContact contact;
  contact.familyName = U"山田";
  contact.givenName = U"太郎";
  contact.fullReading = U"ヤマダ タロウ";
  contact.postalCode = U"1000013";
  contact.address = {U"東京都千代田区", U"霞が関1-3-2", U"郵便プラザ503"};
  contact.company = U"山田商事";
  contact.department = U"総務部";
  contact.title = U"部長";
  contact.note = U"年賀状は\r\n毎年";
  contact.honorific = U"なし";
  contact.jointNames = {{U"花子", U"様"}, {U"一郎", U"くん"}, {U"次郎, 三郎", U""}};
  const BookRecord record = BookRecordFromContact(contact);
  // The layout of the six lines is the postal code with its hyphen, two address lines, then the
  // building joined to company and department by full-width spaces, then the full name, then the
  // first joint name only. The other two joint names are not on the card, yet they come back at
  // the check below.
  EXPECT_EQ(record.address.Text1,
            (std::array<Text, 6>{U"100-0013", U"東京都千代田区", U"霞が関1-3-2",
                                 U"郵便プラザ503　山田商事　総務部", U"山田　太郎", U"花子"}));
  // The honorific "なし" leaves the first combo empty, and the first joint name's "様" fills the
  // second.
  EXPECT_EQ(record.address.ComboKeisyou, (std::array<Text, 2>{U"", U"様"}));
  EXPECT_EQ(record.Field(BookField::Reading1), U"ヤマダ タロウ");
  // The CRLF inside the note becomes a single space in the memo field.
  EXPECT_EQ(record.Field(BookField::Memo), U"年賀状は 毎年");
  // Through the file and back, then out as a contact that imports to the same record.
  const auto reread = ParseBookRecord(BookRecordLines(record));
  // ASSERT ends the test on a failed parse, because the lines below dereference the result.
  ASSERT_TRUE(reread);
  ExpectSameRecord(*reread, record);
  const ImportedContact out = ContactFromBookRecord(*reread);
  EXPECT_EQ(out.title, U"部長");
  EXPECT_EQ(out.jointNames, (std::vector<std::pair<Text, Text>>{
                                {U"花子", U"様"}, {U"一郎", U"くん"}, {U"次郎, 三郎", U""}}));
  // The third address line comes back without the company and department that the record had
  // joined to it.
  EXPECT_EQ(out.address[2], U"郵便プラザ503");
  ExpectSameRecord(BookRecordFromContact(out), record);
}

// Each sample contact kept as a record, exported as Google CSV and as vCard, and imported again:
// the same records.
TEST(BookContact, ExportedRecordsImportAsTheSameRecords) {
  std::vector<BookRecord> records;
  std::vector<ImportedContact> exported;
  for (const ImportedContact& contact : SampleContacts()) {
    records.push_back(BookRecordFromContact(contact));
    exported.push_back(ContactFromBookRecord(records.back()));
  }
  // Seven is the number of contacts across the five sample files, so changing any sample changes
  // this count.
  ASSERT_EQ(records.size(), 7u);
  const auto csv = std::get<ImportText>(DecodeImportText(WriteGoogleCsv(exported)));
  const auto rows = std::get<std::vector<CsvRow>>(ParseCsv(csv.text));
  const ColumnMapping mapping = RecogniseHeader(rows.at(0));
  const auto cards = std::get<std::vector<ImportedContact>>(ParseVCards(WriteVCards(exported)));
  // The extra row is the header that the Google CSV writer puts first.
  ASSERT_EQ(rows.size(), records.size() + 1);
  ASSERT_EQ(cards.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    // A failure is labelled with the name line of the record it belongs to.
    SCOPED_TRACE(ToUtf8(records[i].address.Text1[4]));
    // rows[i + 1] skips the header, so each row lines up with the record of the same index.
    ExpectSameRecord(BookRecordFromContact(ContactFromRow(mapping, rows[i + 1])), records[i]);
    ExpectSameRecord(BookRecordFromContact(cards[i]), records[i]);
  }
}

}  // namespace
}  // namespace pk
