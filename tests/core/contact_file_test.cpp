/*
 * Tests reading a contact file from bytes or from a path. ReadContactFile detects whether the
 * bytes are CSV or vCard and which encoding they use, and returns either a ContactFile of rows or
 * cards or a Text message for the user. LoadContactFile does the same for a file on disk.
 * PlanImport then checks each contact for characters the card cannot hold, for duplicates within
 * the list or against the group, and for record size, and RecordsToImport keeps the records that
 * the user's ImportChoice lets through.
 */
#include "core/contacts/contact_file.h"

#include <gtest/gtest.h>

#include "core/card/file_bounds.h"
#include "core/contacts/import_plan.h"
#include "core/import_fixture.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(ContactFile, EachSampleReadsAsItsKindInItsEncoding) {
  const struct {
    std::string file;
    bool vcard;
    TextView encoding;
    size_t contacts;
  } cases[] = {
      {"hagaki_kit.csv", false, U"Shift_JIS", 2}, {"google_new.csv", false, U"UTF-8（BOM付き）", 1},
      {"google_old.csv", false, U"UTF-8", 1},     {"phone_21.vcf", true, U"Shift_JIS", 1},
      {"contacts_30.vcf", true, U"UTF-8", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto read = ReadContactFile(ImportSample(c.file));
    ASSERT_TRUE(std::holds_alternative<ContactFile>(read));
    const ContactFile& file = std::get<ContactFile>(read);
    EXPECT_EQ(file.vcard, c.vcard);
    EXPECT_EQ(EncodingName(file.encoding), c.encoding);
    // For a CSV file the expected count is the number of contacts, so the header row is not
    // counted.
    EXPECT_EQ(c.vcard ? file.cards.size() : file.rows.size(), c.contacts);
  }
}

TEST(ContactFile, WhatIsNoAddressListGetsAMessage) {
  // One byte over kImportFileCap, so the size check alone rejects it.
  const std::string big(kImportFileCap + 1, 'a');
  const struct {
    std::string bytes;
    TextView message;
  } cases[] = {
      {ImportSample("unclosed_quote.csv"), U"3 行目で始まる引用符"},
      {std::string("PK\x03\x04\0\0\x14\0", 8) + "word/document.xml",
       U"テキストファイルではありません"},
      {"\xEF\xBB\xBF氏名,住所\r\n" + std::string("\x8E\x52\x93\x63,\x93\x8C\x8B\x9E\r\n") +
           "山田,東京\r\n",
       U"文字コードの異なる行"},
      {big, U"ファイルが大きすぎます"},
      {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:山田\r\n", U"vCard の宛先が見つかりませんでした"},
      {"氏名,住所\r\n", U"読み込む行がありません"},
      {"氏名,住所\r\n" + std::string(kImportColumns, ',') + "\r\n",
       U"2 行目の列が多すぎます（1000 列まで"},
      {[] {
         std::string rows = "氏名,住所\r\n";
         // Using <= writes kImportRows + 1 data rows, one more than the limit.
         for (size_t i = 0; i <= kImportRows; ++i) rows += "a,b\r\n";
         return rows;
       }(),
       U"宛先が多すぎます（100000 件まで"},
  };
  for (const auto& c : cases) {
    const auto read = ReadContactFile(c.bytes);
    ASSERT_TRUE(std::holds_alternative<Text>(read)) << ToUtf8(c.message);
    // The message is matched as a substring, because the full text also carries details such as
    // the line number or the limit.
    EXPECT_NE(std::get<Text>(read).find(c.message), Text::npos) << ToUtf8(std::get<Text>(read));
  }
}

TEST(ContactFile, AFileOverTheCapIsRefusedBeforeItIsRead) {
  TempFolder temp;
  // An empty file grown with resize_file reaches 50 MiB without building that much data in memory,
  // and LoadContactFile must refuse it by its size before reading it.
  temp.Write("huge.csv", "");
  const auto path = temp.path() / "huge.csv";
  std::filesystem::resize_file(path, std::uintmax_t{50} * 1024 * 1024);
  const auto read = LoadContactFile(path);
  ASSERT_TRUE(std::holds_alternative<Text>(read));
  // The refusal is the same message the byte reader gives for TooLarge.
  EXPECT_EQ(std::get<Text>(read), ImportTextErrorMessage(ImportTextError::TooLarge));
  // A path that does not exist also gives a message, not contacts.
  EXPECT_TRUE(std::holds_alternative<Text>(LoadContactFile(temp.path() / "missing.csv")));
}

TEST(ImportPlan, UnholdableCharactersAndDuplicatesFollowTheUsersChoice) {
  const auto rows = SampleRows("unholdable.csv");
  const ColumnMapping mapping = RecogniseHeader(rows.at(0));
  std::vector<ImportedContact> contacts;
  for (size_t i = 1; i < rows.size(); ++i) contacts.push_back(ContactFromRow(mapping, rows[i]));
  // The copy makes a duplicate within the list itself, separate from any match against the group.
  contacts.push_back(contacts[2]);  // 髙﨑 健 twice in the list
  AddressRecord inGroup;
  inGroup.Text1[0] = U"113-0022";
  inGroup.Text1[4] = U"森鷗外";
  // inGroup stands for a record already in the group, with only a postal code and a name set.
  const auto plan = PlanImport(contacts, {inGroup});
  ASSERT_EQ(plan.size(), 4u);
  // unholdable names the characters that the card cannot hold, and the third contact's names have
  // none.
  EXPECT_EQ(plan[0].unholdable, U"𠮷");
  EXPECT_EQ(plan[1].unholdable, U"鷗");
  EXPECT_EQ(plan[2].unholdable, U"");
  EXPECT_EQ((std::vector<bool>{plan[0].duplicate, plan[1].duplicate, plan[2].duplicate,
                               plan[3].duplicate}),
            (std::vector<bool>{false, false, false, true}));

  const auto names = [&plan](ImportChoice choice) {
    std::vector<Text> out;
    for (const BookRecord& record : RecordsToImport(plan, choice))
      out.push_back(record.address.Text1[4]);
    return out;
  };
  // With the default choice, unholdable characters become "?" and the duplicate within the list is
  // left out. {false, false} drops both kinds, and {false, true} keeps the duplicate.
  EXPECT_EQ(names({}), (std::vector<Text>{U"?田 一郎", U"森 ?外", U"髙﨑 健"}));
  EXPECT_EQ(names({false, false}), std::vector<Text>{U"髙﨑 健"});
  EXPECT_EQ(names({false, true}), (std::vector<Text>{U"髙﨑 健", U"髙﨑 健"}));

  // The group holding "森　?外" from an earlier import: the same list again finds it.
  inGroup.Text1[4] = U"森 ?外";
  EXPECT_TRUE(PlanImport(contacts, {inGroup})[1].duplicate);
}

// Every record planned fits what the readers take: a value longer than a field is shortened, a
// record still over the record bound is left out, and the plan says which.
TEST(ImportPlan, RecordsAreHeldToTheBoundsOfTheRecordFile) {
  ImportedContact longNote;
  longNote.fullName = U"山田太郎";
  longNote.address[0] = U"東京都千代田区";
  // A 300 KiB note, far longer than kFieldCharacters.
  longNote.note = Text(300 * 1024, U'x');
  // Each field fits on its own; together they are over the record bound.
  ImportedContact wide = longNote;
  // Four fields, each exactly kFieldCharacters long.
  wide.note = wide.company = wide.department = wide.fullReading = Text(kFieldCharacters, U'漢');
  ImportedContact marker = longNote;
  marker.fullName = U"佐藤花子";
  marker.company = U"[TextEnd]";
  const auto plan = PlanImport({longNote, wide, marker}, {});
  ASSERT_EQ(plan.size(), 3u);
  // Cutting the note to the field length is enough for this record to fit, so it is shortened but
  // not too large.
  EXPECT_TRUE(plan[0].fit.shortened);
  EXPECT_FALSE(plan[0].fit.tooLarge);
  EXPECT_TRUE(plan[1].fit.tooLarge);
  // The company follows the building on the third address line, where it would end the block.
  EXPECT_TRUE(plan[2].fit.marker);
  // RecordsToImport leaves out the record that is too large, so the first and third records
  // remain.
  const auto records = RecordsToImport(plan, {});
  ASSERT_EQ(records.size(), 2u);
  // The memo is cut to exactly kFieldCharacters.
  EXPECT_EQ(records[0].Field(BookField::Memo), Text(kFieldCharacters, U'x'));
  // The record's written bytes stay within kAddressBookFileCap.
  EXPECT_LE(LinesBytes(BookRecordLines(records[0])).size(), kAddressBookFileCap);
  // On the address line the brackets are written full-width, while the company field keeps them as
  // typed.
  EXPECT_EQ(records[1].address.Text1[3], U"［TextEnd］");
  EXPECT_EQ(records[1].Field(BookField::Company), U"[TextEnd]");
}

}  // namespace
}  // namespace pk
