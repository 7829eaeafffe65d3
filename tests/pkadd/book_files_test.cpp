/*
 * Checks each line format the address book reads and writes: a record's file, the window's
 * hand-back, new record names, the hand-over to the window and the group list. Each format is
 * written, read back by every reader that takes it, and compared, so that a read followed by a
 * write loses nothing. The refusal cases are lines a reader must turn down whole rather than read
 * wrongly.
 */
#include <gtest/gtest.h>

#include "core/book/address_book.h"
#include "core/book/address_groups.h"
#include "core/book/send_data.h"

namespace pk {
namespace {

// A record that uses every part of the file: six address lines with one empty, two honorifics with
// one empty, commas in an address line and in a field, an = in the memo and two years of status.
BookRecord Sample() {
  BookRecord record;
  record.address.Text1 = {U"100-0005", U"東京都千代田区丸の内1-1", U"丸ビル, 5階", U"", U"山田太郎",
                          U"花子"};
  record.address.ComboKeisyou = {U"様", U""};
  record.Field(BookField::Reading1) = U"やまだたろう";
  record.Field(BookField::Company) = U"山田商事, 本社";
  record.Field(BookField::Telephone) = U"03-1234-5678";
  record.Field(BookField::Memo) = U"年賀状=毎年";
  record.status = {{2026, U"送付済"}, {2027, U"喪中"}};
  return record;
}

// The window reads the address of every record the address book writes, skipping its own lines;
// the address book reads back everything it wrote, and what the window's hand-back holds.
TEST(BookRecordFile, RoundTripsAndTheWindowReadsTheSameAddress) {
  BookRecord bare;
  // The only text starts with [TextEnd] but runs on, so a reader must match the whole line to find
  // the end of the address; every other line is empty.
  bare.address.Text1 = {U"", U"", U"", U"", U"[TextEnd]x", U""};
  BookRecord withOther = Sample();
  // other holds lines the book does not understand; they must come back from a read and go out
  // again on the next write.
  withOther.other = {U"前の版のメモ行"};
  const struct {
    const char* name;
    BookRecord record;
  } cases[] = {{"full", Sample()}, {"bare", bare}, {"foreign filler kept", withOther}};
  for (const auto& c : cases) {
    const std::vector<Text> lines = BookRecordLines(c.record);
    const AddressRecord window = ParseAddressRecord(lines);
    EXPECT_EQ(window.Text1, c.record.address.Text1) << c.name;
    EXPECT_EQ(window.ComboKeisyou, c.record.address.ComboKeisyou) << c.name;
    const auto back = ParseBookRecord(lines);
    ASSERT_TRUE(back) << c.name;
    EXPECT_EQ(back->address.Text1, c.record.address.Text1) << c.name;
    EXPECT_EQ(back->fields, c.record.fields) << c.name;
    EXPECT_EQ(back->status, c.record.status) << c.name;
    EXPECT_EQ(back->other, c.record.other) << c.name;
    // Writing what was read gives the very same lines, so opening a record and saving it changes
    // nothing in its file.
    EXPECT_EQ(BookRecordLines(*back), lines) << c.name;
  }
  const std::vector<Text> lines = BookRecordLines(Sample());
  // The comma in the third address line is written as #$%& with the space after it kept; the round
  // trip above shows the readers turn it back into a comma.
  EXPECT_EQ(lines[2], U"丸ビル#$%& 5階");
  // The file ends with [TextEnd], one more line, then - as its last line.
  EXPECT_EQ(lines.end()[-3], U"[TextEnd]");
  EXPECT_EQ(lines.end()[-1], U"-");
}

TEST(BookRecordFile, ReadsTheWindowsHandBackAndRefusesWhatItCannotWriteBack) {
  const std::vector<Text> sent =
      SendDataLines({U"150-0001", U"渋谷区神宮前1,2", U"", U"", U"佐藤一郎", U""}, {U"", U"御中"});
  const auto taken = ParseSendData(sent);
  ASSERT_TRUE(taken);
  // Unlike the record file, the hand-back keeps the comma as it stands.
  EXPECT_EQ(taken->address.Text1[1], U"渋谷区神宮前1,2");
  EXPECT_EQ(taken->address.ComboKeisyou[0], U"");
  EXPECT_EQ(taken->address.ComboKeisyou[1], U"御中");
  EXPECT_TRUE(taken->other.empty()) << "the sixteen empty filler lines are dropped";

  std::vector<Text> unsent = sent;
  unsent[0] = U"[Other]";
  std::vector<Text> undecodable = BookRecordLines(Sample());
  // A replacement character marks text that did not decode from code page 932, so the record
  // cannot be written back the same and is refused.
  undecodable[1] += U'\uFFFD';
  // [TextEnd] stands as the second line and nowhere after the address lines.
  std::vector<Text> early = {U"1", U"[TextEnd]", U"3", U"4", U"5", U"6", U"-", U"-"};
  const struct {
    const char* name;
    std::optional<BookRecord> read;
  } refused[] = {
      {"not [SendData]", ParseSendData(unsent)},
      {"empty", ParseSendData({})},
      {"bytes that are no code page 932", ParseBookRecord(undecodable)},
      {"no [TextEnd]", ParseBookRecord({U"1", U"2", U"3", U"4", U"5", U"6", U"-"})},
      // The window takes "[TextEnd]" among the first five lines as a field and reads on.
      {"[TextEnd] only among the fields", ParseBookRecord(early)},
  };
  for (const auto& c : refused) EXPECT_FALSE(c.read) << c.name;
  // [TextEnd] as the sixth line is accepted: up to five address lines may come before it, and the
  // line after it is read as the first honorific.
  const auto five = ParseBookRecord({U"1", U"2", U"3", U"4", U"5", U"[TextEnd]", U"殿"});
  ASSERT_TRUE(five);
  EXPECT_EQ(five->address.ComboKeisyou[0], U"殿");
}

TEST(BookRecordFile, NewNamesFollowTheHighestNumberAndTheHandOverNamesItsGroup) {
  const struct {
    std::vector<Text> taken;
    Text name;
  } cases[] = {{{}, U"■00001"},
               {{U"■00001", U"■00007", U"■abc", U"memo"}, U"■00008"},
               {{U"■123456"}, U"■123457"},
               {{U"■99999999999999999"}, U"■00001"}};
  // Names after ■ are read as numbers and the highest is counted up: ■abc and memo are passed
  // over, ■00007 gives ■00008, six digits go past the five-digit width, and a number too large to
  // count up from starts again at ■00001.
  for (const auto& c : cases) EXPECT_EQ(NewRecordName(c.taken), c.name);

  // The group number and 0 come first; ParseAddressRecord given 2 reads the same address from the
  // lines after those two.
  const std::vector<Text> lines = HandOverLines(2, 0, Sample());
  EXPECT_EQ(lines[0], U"2");
  EXPECT_EQ(lines[1], U"0");
  EXPECT_EQ(ParseAddressRecord(lines, 2).Text1, Sample().address.Text1);
}

TEST(GroupList, KeepsNamesWithCommasAndPassesOverWhatIsNoGroup) {
  const std::vector<AddressGroup> groups = {{1, U"友人, 知人"}, {3, U"会社"}};
  const std::vector<Text> lines = GroupListLines(groups);
  EXPECT_EQ(lines[0], U"1,友人#$%& 知人");
  std::vector<Text> read = lines;
  // Each added line must be passed over: an empty line, x that is no number, group 0, a second 3
  // (the first, 会社, is kept) and 1234567 as too large; only 5 is taken, with an empty name.
  read.insert(read.end(), {U"", U"x,名前", U"0,印刷用", U"3,二度目", U"1234567,大きすぎ", U"5,"});
  const std::vector<AddressGroup> parsed = ParseGroupList(read);
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[0].name, U"友人, 知人");
  EXPECT_EQ(parsed[1].name, U"会社");
  EXPECT_EQ(parsed[2].number, 5);
  EXPECT_EQ(parsed[2].name, U"");
}

}  // namespace
}  // namespace pk
