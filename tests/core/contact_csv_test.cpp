/*
 * Tests the CSV contact import. RecogniseHeader matches a header row against known list layouts
 * and yields a ColumnMapping with a preset name and one slot per column. ContactFromRow reads a
 * data row through that mapping into an ImportedContact, and ToAddressRecord or ToAddressOfKind
 * turn the contact into the card's address record. When a header is not recognised, the mapping
 * the user chooses is saved as text by MappingLines and found again by MappingForHeader.
 */
#include "core/contacts/contact_csv.h"

#include <gtest/gtest.h>

#include "core/import_fixture.h"

namespace pk {
namespace {

// The first contact of a sample as the test expects to read it, compared with PersonName, Reading
// and the contact's own fields.
struct Expected {
  Text name, reading, postal, line1, line2, line3, company;
};

// The first contact of each sample list, as the importer reads it under its recognised header.
TEST(ContactCsv, KnownListsAreRecognisedAndReadIntoTheirFields) {
  const struct {
    std::string file;
    TextView preset;
    Expected first;
  } cases[] = {
      {"hagaki_kit.csv",
       U"はがきデザインキット",
       {U"山田　太郎", U"ヤマダ タロウ", U"100-0013", U"東京都千代田区", U"霞が関1-3-2",
        U"郵便プラザ503", U""}},
      {"google_old.csv",
       U"Google",
       {U"佐藤　花子", U"さとう　はなこ", U"060-0042", U"北海道札幌市中央区", U"大通西4丁目1",
        U"札幌ビル2F", U""}},
      {"google_new.csv",
       U"Google",
       {U"青木　一郎", U"あおき　いちろう", U"460-0008", U"愛知県名古屋市中区", U"栄3丁目5-12",
        U"栄ビル10階", U"株式会社青木"}},
      {"outlook_ja.csv",
       U"Outlook",
       {U"鈴木　次郎", U"", U"590-0000", U"大阪府堺市堺区", U"本町2-3-4", U"本町ハイツ101",
        U"鈴木工業"}},
      {"outlook_en.csv",
       U"Outlook",
       {U"Ono　Yoko", U"", U"810-0001", U"福岡県福岡市中央区", U"天神2-8-1", U"", U""}},
  };
  // Both Google layouts give the same preset, and both Outlook samples give an empty reading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto rows = SampleRows(c.file);
    ASSERT_GE(rows.size(), 2u);
    const ColumnMapping mapping = RecogniseHeader(rows[0]);
    EXPECT_EQ(mapping.preset, Text(c.preset));
    EXPECT_TRUE(MappingIsUsable(mapping));
    const ImportedContact contact = ContactFromRow(mapping, rows[1]);
    // The expected names show family and given names joined by a full-width space, for Latin names
    // too.
    EXPECT_EQ(PersonName(contact), c.first.name);
    EXPECT_EQ(Reading(contact), c.first.reading);
    EXPECT_EQ(contact.postalCode, c.first.postal);
    EXPECT_EQ(contact.address, (std::array<Text, 3>{c.first.line1, c.first.line2, c.first.line3}));
    EXPECT_EQ(contact.company, c.first.company);
  }
}

TEST(ContactCsv, JointNamesHonorificsAndCompaniesReachTheRecord) {
  const auto rows = SampleRows("hagaki_kit.csv");
  // The hagaki sample holds a header, a family row and a company row.
  ASSERT_EQ(rows.size(), 3u);
  const ColumnMapping mapping = RecogniseHeader(rows[0]);
  const AddressRecord family = ToAddressRecord(ContactFromRow(mapping, rows[1]));
  EXPECT_EQ(family.Text1[4], U"山田　太郎");
  // Text1[5] holds the joint name, and ComboKeisyou holds one honorific for the main name and one
  // for the joint name.
  EXPECT_EQ(family.Text1[5], U"花子");
  EXPECT_EQ(family.ComboKeisyou, (std::array<Text, 2>{U"様", U"様"}));
  const AddressRecord company = ToAddressRecord(ContactFromRow(mapping, rows[2]));
  // A row without a person name puts the company and department on the name line and takes 御中 as
  // its honorific.
  EXPECT_EQ(company.Text1[4], U"金沢商事株式会社　総務部");
  EXPECT_EQ(company.ComboKeisyou[0], U"御中");
  EXPECT_EQ(company.Text1[0], U"920-0962");
}

TEST(ContactCsv, AWorkAddressServesOnlyWhenTheHomeAddressIsEmpty) {
  const auto rows = SampleRows("outlook_ja.csv");
  ASSERT_EQ(rows.size(), 3u);
  const ColumnMapping mapping = RecogniseHeader(rows[0]);
  // Row 2 has an empty home address, so its postal code and lines come from the work columns.
  const ImportedContact work = ContactFromRow(mapping, rows[2]);
  EXPECT_EQ(work.postalCode, U"650-0022");
  EXPECT_EQ(work.address, (std::array<Text, 3>{U"兵庫県神戸市中央区", U"元町5-6", U""}));
  // Beside a named person the company follows the building.
  EXPECT_EQ(ToAddressRecord(work).Text1[3], U"田中商店");
  // The person keeps the name line, unlike the company-only row of the hagaki sample.
  EXPECT_EQ(ToAddressRecord(work).Text1[4], U"田中　三郎");
}

// An Outlook list's home and business columns are the two kinds of address: the card goes home
// without the company, and the business address with the company stays at hand.
TEST(ContactCsv, AnOutlookListsHomeAndBusinessAddressesAreTheTwoKinds) {
  const auto rows = SampleRows("outlook_ja.csv");
  ASSERT_EQ(rows.size(), 3u);
  const ImportedContact both = ContactFromRow(RecogniseHeader(rows[0]), rows[1]);
  // Row 1 has both addresses, so the home address is used and the work address is kept in
  // otherAddress.
  EXPECT_EQ(both.addressKind, AddressKind::Home);
  EXPECT_EQ(both.postalCode, U"590-0000");
  EXPECT_EQ(ToAddressRecord(both).Text1[3], U"本町ハイツ101");
  ASSERT_TRUE(both.otherAddress.has_value());
  EXPECT_EQ(both.otherAddress->kind, AddressKind::Work);
  // ToAddressOfKind switches to the kept work address, and that record joins company and
  // department after it.
  const AddressRecord work = ToAddressRecord(ToAddressOfKind(both, AddressKind::Work));
  EXPECT_EQ(work.Text1[0], U"530-0001");
  EXPECT_EQ(work.Text1[3], U"鈴木工業　技術部");
}

TEST(ContactCsv, AnUnknownHeaderIsLeftToTheUserAndItsMappingIsRemembered) {
  const CsvRow header{U"おなまえ", U"ゆうびん", U"じゅうしょ"};
  const ColumnMapping guessed = RecogniseHeader(header);
  // No known layout matches, so the preset stays empty and the mapping cannot be used until the
  // user picks the columns.
  EXPECT_TRUE(guessed.preset.empty());
  EXPECT_FALSE(MappingIsUsable(guessed));

  ColumnMapping chosen{
      Text(),
      {ColumnTarget{ContactField::FullName}, ColumnTarget{ContactField::PostalCode},
       ColumnTarget{ContactField::WholeAddress}}};
  // A block for another header is written first, so the lookup must find the block whose header
  // matches instead of taking the first block.
  std::vector<Text> lines = MappingLines(CsvRow{U"other"}, ColumnMapping{Text(), {std::nullopt}});
  const std::vector<Text> block = MappingLines(header, chosen);
  lines.insert(lines.end(), block.begin(), block.end());
  const auto remembered = MappingForHeader(lines, header);
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->columns, chosen.columns);
  const ImportedContact contact =
      ContactFromRow(*remembered, {U"中村 桃子", U"9200962", U"石川県金沢市広坂1-1-1"});
  EXPECT_EQ(contact.postalCode, U"920-0962");
  EXPECT_EQ(contact.address[0], U"石川県金沢市");
  // A header that differs, here by having fewer columns, finds no block.
  EXPECT_FALSE(MappingForHeader(lines, CsvRow{U"おなまえ"}));
}

// A header that only looks like Google's numbered addresses names no column, however long its
// number.
TEST(ContactCsv, AnAddressNumberPastAnyContactsNamesNoColumn) {
  const CsvRow header{U"Name", U"Address 1 - City", U"Address 99999999999 - City",
                      U"Address 100 - City"};
  const ColumnMapping mapping = RecogniseHeader(header);
  // The mapping keeps one slot per header column, with nullopt where nothing matched.
  ASSERT_EQ(mapping.columns.size(), 4u);
  EXPECT_TRUE(mapping.columns[1].has_value());
  // Only address number 1 maps to a column here; both the eleven-digit number and 100 leave their
  // columns unmapped.
  EXPECT_FALSE(mapping.columns[2].has_value());
  EXPECT_FALSE(mapping.columns[3].has_value());
}

}  // namespace
}  // namespace pk
