#include "core/book/address_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/text/cp932.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// A file's content in code page 932 with CR LF line ends.
std::string Cp932Lines(const std::vector<Text>& lines) {
  std::string bytes;
  for (const Text& line : lines) bytes += EncodeCp932(line) + "\r\n";
  return bytes;
}

const std::vector<Text> kFields = {U"123-4567", U"東京都千代田区", U"丸の内1#$%&2#$%&#$%&3",
                                   U"ビル５階", U"山田太郎",       U"花子"};

std::vector<Text> WithTail(std::vector<Text> lines, const std::vector<Text>& tail) {
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

TEST(AddressRecord, ReadsFieldsFillerAndHonorifics) {
  const struct {
    const char* name;
    std::vector<Text> tail;
    Text first;
    Text second;
  } cases[] = {
      {"dash and empty", {U"memo", U"[TextEnd]", U"-", U""}, U"", U"様"},
      {"empty and dash", {U"[TextEnd]", U"", U"-"}, U"様", U""},
      {"own texts", {U"a", U"b", U"[TextEnd]", U"御中", U"殿"}, U"御中", U"殿"},
      {"no [TextEnd]", {U"memo", U"-", U"-"}, U"様", U"様"},
      {"ends after [TextEnd]", {U"[TextEnd]"}, U"様", U"様"},
      {"one honorific line", {U"[TextEnd]", U"-"}, U"", U"様"},
      {"marker with blanks is filler", {U"[TextEnd] ", U"-", U"-"}, U"様", U"様"},
  };
  for (const auto& c : cases) {
    const AddressRecord record = ParseAddressRecord(WithTail(kFields, c.tail));
    EXPECT_EQ(record.Text1[2], U"丸の内1,2,,3") << c.name;
    EXPECT_EQ(record.Text1[5], U"花子") << c.name;
    EXPECT_EQ(record.ComboKeisyou[0], c.first) << c.name;
    EXPECT_EQ(record.ComboKeisyou[1], c.second) << c.name;
  }
}

// The joint names after name 2 come from the filler's "Renmei" lines, numbered from 2 in turn,
// each with its own honorific: "様" when its line is missing, none for "なし".
TEST(AddressRecord, ReadsTheJointNamesAfterNameTwoFromTheFiller) {
  const struct {
    const char* name;
    std::vector<Text> filler;
    std::vector<JointName> joints;
  } cases[] = {
      {"three of a family",
       {U"Renmei2=大翔", U"Renmei2Keisyou=くん", U"Renmei3=結衣"},
       {{U"大翔", U"くん"}, {U"結衣", U"様"}}},
      {"no honorific", {U"Renmei2=ポチ", U"Renmei2Keisyou=なし"}, {{U"ポチ", U""}}},
      {"a comma in a name", {U"Renmei2=A#$%&B"}, {{U"A,B", U"様"}}},
      {"a gap ends the names", {U"Renmei2=一", U"Renmei4=三"}, {{U"一", U"様"}}},
      {"an honorific of another name", {U"Renmei2=一", U"Renmei3Keisyou=殿"}, {{U"一", U"様"}}},
      {"an empty name is left out", {U"Renmei2=", U"Renmei3=二"}, {{U"二", U"様"}}},
      {"at most four",
       {U"Renmei2=a", U"Renmei3=b", U"Renmei4=c", U"Renmei5=d", U"Renmei6=e"},
       {{U"a", U"様"}, {U"b", U"様"}, {U"c", U"様"}, {U"d", U"様"}}},
      {"other filler", {U"Yakusyoku=部長", U"memo"}, {}},
  };
  for (const auto& c : cases) {
    std::vector<Text> lines = WithTail(kFields, c.filler);
    lines.insert(lines.end(), {U"[TextEnd]", U"", U"-"});
    const AddressRecord record = ParseAddressRecord(lines);
    EXPECT_EQ(record.jointNames, c.joints) << c.name;
    EXPECT_EQ(record.ComboKeisyou[1], U"") << c.name;
  }
  // The window's own file of them gives back what it was given.
  const std::vector<JointName> family = {{U"大翔", U"くん"}, {U"結衣", U""}, {U"A,B", U"様"}};
  EXPECT_EQ(JointNamesFromLines(JointNameLines(family)), family);
  // After "[TextEnd]" a line is no joint name.
  EXPECT_TRUE(ParseAddressRecord(WithTail(kFields, {U"[TextEnd]", U"", U"", U"Renmei2=x"}))
                  .jointNames.empty());
}

TEST(AddressRecord, ASixthLineTextEndClosesFieldsAndFillerAtOnce) {
  const AddressRecord record = ParseAddressRecord(
      {U"1", U"2", U"3", U"4", U"山田", U"[TextEnd]", U"-", U"殿", U"[TextEnd]"});
  EXPECT_EQ(record.Text1[4], U"山田");
  EXPECT_EQ(record.Text1[5], U"");
  EXPECT_EQ(record.ComboKeisyou[0], U"");
  EXPECT_EQ(record.ComboKeisyou[1], U"殿");
}

// No value can end the field block early or break a line: a field "[TextEnd]" is written with
// full-width brackets, control characters are dropped, and the rest reads back as it was.
TEST(BookRecordLines, NoFieldEndsTheBlockAndNoControlCharacterIsWritten) {
  BookRecord record;
  record.address.Text1 = {U"100-0013", U"東京都",           U"霞が関1",
                          U"",         U"山田\x01太郎\x1b", U"[TextEnd]"};
  record.address.ComboKeisyou = {U"様\x07", U"殿"};
  record.Field(BookField::Company) = U"商事\x7f\r株式会社";
  record.other = {U"Yakusyoku=部長\t代理"};
  const std::vector<Text> lines = BookRecordLines(record);
  EXPECT_EQ(lines[5], U"［TextEnd］");
  for (const Text& line : lines)
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char32_t c) {
      return c < 0x20 || (c >= 0x7F && c <= 0x9F);
    })) << ToUtf8(line);
  const auto back = ParseBookRecord(lines);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->address.Text1[4], U"山田太郎");
  EXPECT_EQ(back->address.Text1[5], U"［TextEnd］");
  EXPECT_EQ(back->address.ComboKeisyou, (std::array<Text, 2>{U"様", U"殿"}));
  EXPECT_EQ(back->Field(BookField::Company), U"商事株式会社");
  EXPECT_EQ(back->other, std::vector<Text>{U"Yakusyoku=部長 代理"});
  EXPECT_EQ(ParseAddressRecord(lines).ComboKeisyou, back->address.ComboKeisyou);
}

TEST(AddressRecord, AShortFileLeavesTheMissingFieldsEmpty) {
  const AddressRecord record = ParseAddressRecord({U"123", U"東京"});
  EXPECT_EQ(record.Text1[1], U"東京");
  EXPECT_EQ(record.Text1[2], U"");
  EXPECT_EQ(record.ComboKeisyou[0], U"様");
  EXPECT_EQ(ParseAddressRecord({}).Text1[0], U"");
}

TEST(HandOverFile, ReadsSourceGroupAndRecord) {
  TempFolder data;
  const struct {
    std::string first;
    std::string second;
    int source;
    int group;
  } cases[] = {{"0", "3", 0, 3},   {"1", " 12 ", 1, 12}, {"2", "7abc", 2, 7},  {"255", "0", 255, 0},
               {"256", "x", 0, 0}, {"-1", "-4", 0, -4},  {"1.6", "2.5", 2, 2}, {"", "", 0, 0}};
  for (const auto& c : cases) {
    data.Write("add5.sys", c.first + "\r\n" + c.second + "\r\n" +
                               Cp932Lines(WithTail(kFields, {U"[TextEnd]", U"-", U""})));
    const auto hand_over = ReadHandOver(data.path());
    ASSERT_TRUE(hand_over) << c.first;
    EXPECT_EQ(hand_over->BatchSource, c.source) << c.first;
    EXPECT_EQ(hand_over->group, c.group) << c.second;
    EXPECT_EQ(hand_over->record.Text1[4], U"山田太郎");
    EXPECT_EQ(hand_over->record.ComboKeisyou[0], U"");
    EXPECT_EQ(hand_over->record.ComboKeisyou[1], U"様");
  }
  EXPECT_FALSE(ReadHandOver(data.path() / "missing"));
}

TEST(AddressBookPaths, VersionMarkerAndGroupFolder) {
  EXPECT_EQ(VersionMarker("/d"), fs::path("/d/add28L.ini"));
  EXPECT_EQ(GroupFolder("/book/", 3), fs::path("/book/Add_Data/Gro3"));
  EXPECT_EQ(GroupFolder("/book", -2), fs::path("/book/Add_Data/Gro-2"));
}

TEST(GroupList, OrdersByNameWithLettersComparedWithoutCase) {
  std::vector<Text> names = {U"■10", U"■2", U"■1",  U"■b",    U"■a",  U"■A", U"■B1",
                             U"■_",  U"■",  U"■01", U"■山田", U"■ａ", U"■Ａ"};
  std::sort(names.begin(), names.end(), GroupNameLess);
  const std::vector<Text> expected = {U"■",  U"■01", U"■1", U"■10",   U"■2",  U"■A", U"■a",
                                      U"■b", U"■B1", U"■_", U"■山田", U"■Ａ", U"■ａ"};
  EXPECT_EQ(names, expected);
  // The order is total: no two different names are equivalent.
  for (const Text& a : names)
    for (const Text& b : names)
      EXPECT_EQ(a == b, !GroupNameLess(a, b) && !GroupNameLess(b, a))
          << ToUtf8(a) << " " << ToUtf8(b);
}

TEST(GroupList, ListsOnlyRegularMarkedFiles) {
  TempFolder book;
  const fs::path group = book.path() / "Gro1";
  for (const char* name : {"■10", "■2", "memo.txt", "x■1"}) book.Write(fs::path("Gro1") / name, "");
  fs::create_directories(group / "■folder");
  book.Write("■outside", "secret\r\n");
  fs::create_symlink(book.path() / "■outside", group / "■link");
  book.Write(fs::path("Gro1") / std::string("\xE2\x96\xA0\xFF"), "");  // not UTF-8
  EXPECT_EQ(ListGroupFiles(group), (std::vector<Text>{U"■10", U"■2"}));
  EXPECT_TRUE(ListGroupFiles(book.path() / "missing").empty());
}

TEST(GroupList, ReadsNoMoreNamesThanTheGroupHasEntries) {
  TempFolder data;
  data.Write("pkAddNList.sys", Cp932Lines({U"■3", U"■1", U"■2"}));
  EXPECT_EQ(ReadNameList(data.path(), 2), (std::vector<Text>{U"■3", U"■1"}));
  EXPECT_EQ(ReadNameList(data.path(), 5).size(), 3u);
  EXPECT_TRUE(ReadNameList(data.path(), 0).empty());
  EXPECT_TRUE(ReadNameList(data.path() / "missing", 3).empty());
}

// Names from pkAddNList.sys read only files directly inside the group folder.
TEST(RecordFiles, HostileNamesReadNothingOutsideTheGroupFolder) {
  TempFolder book;
  const fs::path group = book.path() / "Add_Data" / "Gro1";
  book.Write("Add_Data/Gro1/■1", Cp932Lines({U"1", U"", U"", U"", U"山田"}));
  book.Write("Add_Data/■secret", Cp932Lines({U"秘密"}));
  book.Write("■top", Cp932Lines({U"秘密"}));
  fs::create_symlink(book.path() / "Add_Data" / "■secret", group / "■link");
  fs::create_directories(group / "■dir");

  ASSERT_TRUE(ReadAddressRecord(group, U"■1"));
  EXPECT_EQ(ReadAddressRecord(group, U"■1")->Text1[4], U"山田");
  const Text refused[] = {U"../■secret",
                          U"..\\■secret",
                          U"■/../../■top",
                          U"..",
                          U".",
                          U"",
                          FromUtf8((book.path() / "■top").string()),
                          U"C:\\■top",
                          U"■1/",
                          U"■1\n",
                          Text(U"■1\0", 3),
                          U"■link",
                          U"■dir",
                          U"■missing",
                          U"■..■1"};
  for (const Text& name : refused) {
    EXPECT_FALSE(RecordFileIn(group, name)) << ToUtf8(name);
    EXPECT_FALSE(ReadAddressRecord(group, name)) << ToUtf8(name);
  }
}

// Truncated, binary and foreign content in every file from the address book: the readers keep
// going, never put a line break into a field and never leave the group folder.
TEST(AddressBookFuzz, TruncatedBinaryAndHostileContent) {
  TempFolder book;
  const fs::path group = book.path() / "Gro1";
  fs::create_directories(group);
  std::vector<Text> fields = kFields;
  fields[2] = U"丸の内1-2-3";  // no comma escape, which a cut could leave half-written
  const std::vector<Text> full_lines = WithTail(fields, {U"memo", U"[TextEnd]", U"殿", U"-"});
  const std::string full = Cp932Lines(full_lines);
  const AddressRecord whole = ParseAddressRecord(full_lines);

  const auto field_is_cut_from = [](const Text& field, const Text& complete) {
    Text kept = field;
    if (!kept.empty() && kept.back() == U'\uFFFD') kept.pop_back();
    return complete.starts_with(kept) || field == complete;
  };
  for (size_t length = 0; length <= full.size(); ++length) {
    book.Write("Gro1/■cut", full.substr(0, length));
    const auto record = ReadAddressRecord(group, U"■cut");
    ASSERT_TRUE(record) << length;
    for (size_t k = 0; k < 6; ++k)
      EXPECT_TRUE(field_is_cut_from(record->Text1[k], whole.Text1[k])) << length << " " << k;
    if (length == full.size()) {
      EXPECT_EQ(record->Text1, whole.Text1);
      EXPECT_EQ(record->ComboKeisyou, whole.ComboKeisyou);
    }
  }

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> size(0, 600);
  const auto noise = [&] {
    std::string bytes(size(random), '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    // Some line breaks and marks, so that the readers go past their first line.
    for (size_t i = 0; i + 2 < bytes.size(); i += 37) bytes.replace(i, 2, "\r\n");
    return bytes;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string bytes = noise();
    book.Write("add5.sys", bytes);
    book.Write("pkAddNList.sys", bytes);
    book.Write("Gro1/■noise", bytes);
    const auto hand_over = ReadHandOver(book.path());
    ASSERT_TRUE(hand_over);
    const auto record = ReadAddressRecord(group, U"■noise");
    ASSERT_TRUE(record);
    for (const Text& field : record->Text1) EXPECT_EQ(field.find(U'\r'), Text::npos);
    const std::vector<Text> names = ReadNameList(book.path(), 4);
    EXPECT_LE(names.size(), 4u);
    for (const Text& name : names) {
      const auto path = RecordFileIn(group, name);
      EXPECT_TRUE(!path || path->parent_path() == group) << ToUtf8(name);
    }
  }

  // A huge file without a line break is read only up to the cap.
  book.Write("Gro1/■huge", std::string(std::size_t{8} * 1024 * 1024, '\x82'));
  const auto huge = ReadAddressRecord(group, U"■huge");
  ASSERT_TRUE(huge);
  EXPECT_LE(huge->Text1[0].size(), kAddressBookFileCap);
  EXPECT_EQ(huge->ComboKeisyou[0], U"様");
}

}  // namespace
}  // namespace pk
