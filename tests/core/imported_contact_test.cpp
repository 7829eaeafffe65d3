/*
 * Tests the path from parsed CSV rows or vCards to ImportedContact and on to AddressRecord.
 * RecogniseHeader turns a header row into a ColumnMapping, and ContactFromRow reads each later row
 * through it. ToAddressRecord lays a contact out as record fields. WriteGoogleCsv and WriteVCards
 * write contacts back out so the round trip can be checked.
 */
#include "core/contacts/imported_contact.h"

#include <gtest/gtest.h>

#include "core/contacts/contact_export.h"
#include "core/contacts/vcard.h"
#include "core/import_fixture.h"

namespace pk {
namespace {

TEST(ImportedContact, CharactersTheCodePageCannotHoldAreNamedAndBecomeQuestionMarks) {
  const auto rows = SampleRows("unholdable.csv");
  // unholdable.csv holds a header followed by three people, one per row.
  ASSERT_EQ(rows.size(), 4u);
  const ColumnMapping mapping = RecogniseHeader(rows[0]);
  const ImportedContact yoshida = ContactFromRow(mapping, rows[1]);
  const ImportedContact ogai = ContactFromRow(mapping, rows[2]);
  const ImportedContact takasaki = ContactFromRow(mapping, rows[3]);
  EXPECT_EQ(UnholdableCharacters(yoshida), U"𠮷");
  EXPECT_EQ(UnholdableCharacters(ogai), U"鷗");
  EXPECT_EQ(UnholdableCharacters(takasaki), U"");  // 髙 and 﨑 are in the code page
  // In these records Text1[4] holds the name. WithUnholdableAsQuestionMarks replaces only the
  // characters UnholdableCharacters reports, so 𠮷 becomes "?" and the rest of the name stays as it
  // was.
  EXPECT_EQ(ToAddressRecord(WithUnholdableAsQuestionMarks(yoshida)).Text1[4], U"?田 一郎");
  EXPECT_EQ(ToAddressRecord(WithUnholdableAsQuestionMarks(takasaki)).Text1[4], U"髙﨑 健");
}

TEST(ImportedContact, TheSameNameAndPostalCodeMakeADuplicate) {
  AddressRecord a, b;
  a.Text1[0] = U"1000001";
  a.Text1[4] = U"山田 太郎";
  b.Text1[0] = U"100-0001";
  b.Text1[4] = U"山田　太郎";
  EXPECT_TRUE(SameAddressee(a, b));
  b.Text1[0] = U"100-0002";
  EXPECT_FALSE(SameAddressee(a, b));
}

// Every sample read, written out and read again gives the same records and the same extras.
TEST(ImportedContact, ExportThenImportGivesTheSameRecords) {
  std::vector<ImportedContact> contacts;
  for (const std::string file : {"hagaki_kit.csv", "google_new.csv", "outlook_ja.csv"}) {
    const auto rows = SampleRows(file);
    ASSERT_GE(rows.size(), 2u) << file;
    const ColumnMapping mapping = RecogniseHeader(rows[0]);
    for (size_t i = 1; i < rows.size(); ++i) contacts.push_back(ContactFromRow(mapping, rows[i]));
  }
  for (const char* file : {"contacts_30.vcf", "contacts_40.vcf"}) {
    const auto cards = std::get<std::vector<ImportedContact>>(ParseVCards(ImportSample(file)));
    contacts.insert(contacts.end(), cards.begin(), cards.end());
  }

  // Contacts from three CSV presets and two vCard versions are written together as one Google CSV,
  // whose header must be recognised as the Google preset when read back.
  const auto csvText = std::get<ImportText>(DecodeImportText(WriteGoogleCsv(contacts)));
  const auto rows = std::get<std::vector<CsvRow>>(ParseCsv(csvText.text));
  const ColumnMapping mapping = RecogniseHeader(rows[0]);
  EXPECT_EQ(mapping.preset, U"Google");
  const auto fromVCards =
      std::get<std::vector<ImportedContact>>(ParseVCards(WriteVCards(contacts)));
  // The CSV must have one header row plus one row per contact, and the vCards must give back
  // exactly as many cards, so index i lines up across all three lists.
  ASSERT_EQ(rows.size(), contacts.size() + 1);
  ASSERT_EQ(fromVCards.size(), contacts.size());
  for (size_t i = 0; i < contacts.size(); ++i) {
    const ImportedContact fromCsv = ContactFromRow(mapping, rows[i + 1]);
    // Each contact is checked twice, once against its CSV copy and once against its vCard copy.
    // The checks cover record text, honorific combo, reading, joint names, phone, email, note and
    // title.
    for (const ImportedContact& back : {fromCsv, fromVCards[i]}) {
      SCOPED_TRACE(ToUtf8(PersonName(contacts[i])));
      const AddressRecord expected = ToAddressRecord(contacts[i]);
      const AddressRecord actual = ToAddressRecord(back);
      EXPECT_EQ(actual.Text1, expected.Text1);
      EXPECT_EQ(actual.ComboKeisyou, expected.ComboKeisyou);
      EXPECT_EQ(Reading(back), Reading(contacts[i]));
      EXPECT_EQ(back.jointNames, contacts[i].jointNames);
      EXPECT_EQ(
          std::tie(back.phone, back.email, back.note, back.title),
          std::tie(contacts[i].phone, contacts[i].email, contacts[i].note, contacts[i].title));
    }
  }
}

}  // namespace
}  // namespace pk
