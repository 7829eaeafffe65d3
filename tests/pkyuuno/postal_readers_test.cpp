#include <gtest/gtest.h>

#include "core/postal/postal_csv.h"
#include "core/postal/postal_skk.h"
#include "pkyuuno/postal_fixtures.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

PostalEntries EntriesOf(const PostalEntries& all, const std::string& code) {
  PostalEntries found;
  for (const PostalEntry& entry : all) {
    if (entry.code == code) found.push_back(entry);
  }
  return found;
}

TEST(PostalReaders, TheSkkListsGiveEveryTownOfACodeAndTheBusinesses) {
  const PostalEntries towns = ReadSkkZipcode(PostalFixtureBytes("SKK-JISYO.zipcode"));
  EXPECT_EQ(towns.size(), 12u);
  EXPECT_EQ(EntriesOf(towns, "4520961"),
            (PostalEntries{{"4520961", U"愛知県清須市春日明河原", {}},
                           {"4520961", U"愛知県清須市春日一番割", {}},
                           {"4520961", U"愛知県清須市春日壱屋敷", {}}}));
  EXPECT_EQ(EntriesOf(towns, "6180000").size(), 2u);
  // EUC-JIS-2004 holds characters that code page 932 does not; they are read as they are.
  EXPECT_EQ(EntriesOf(towns, "0440000").front().address, U"北海道虻田郡俱知安町");

  const PostalEntries offices = ReadSkkZipcode(PostalFixtureBytes("SKK-JISYO.office.zipcode"));
  EXPECT_EQ(
      offices,
      (PostalEntries{
          {"1008994", U"東京都千代田区丸の内２丁目７−２", U"日本郵便　株式会社　東京中央郵便局"},
          {"9208580", U"石川県金沢市鞍月１丁目１", U"石川県庁"},
      }));
}

TEST(PostalReaders, BrokenSkkLinesAreSkipped) {
  const std::string bytes =
      ";; 1000001 /comment/\n"
      "123456 /short code/\n"
      "12345678 /long code/\n"
      "1000001 no slashes\n"
      "1000002 //\n"
      "1000003 /\xA4\xA2;note/\xFF\xFF/\n"
      "1000004 /unterminated";
  EXPECT_EQ(ReadSkkZipcode(bytes), (PostalEntries{{"1000003", U"あ", {}},
                                                  {"1000003", U"\uFFFD\uFFFD", {}},
                                                  {"1000004", U"unterminated", {}}}));
}

TEST(PostalReaders, KenAllJoinsASplitTownAndCleansTownsForTheAddressField) {
  const PostalCsv list = ReadJapanPostCsv(PostalFixtureBytes("KEN_ALL.CSV"));
  EXPECT_EQ(list.kind, PostalCsvKind::Towns);
  EXPECT_EQ(list.entries, (PostalEntries{
                              {"0295503", U"岩手県和賀郡西和賀町穴明２２地割、穴明２３地割", {}},
                              {"0600000", U"北海道札幌市中央区", {}},
                              {"0600042", U"北海道札幌市中央区大通西", {}},
                              {"0640820", U"北海道札幌市中央区大通西", {}},
                              {"1630801", U"東京都新宿区西新宿新宿ＮＳビル１階", {}},
                              {"1630890", U"東京都新宿区西新宿新宿ＮＳビル", {}},
                              {"9200962", U"石川県金沢市広坂", {}},
                          }));
}

TEST(PostalReaders, TheUtf8ListAndTheBusinessListAreKnownByTheirRecords) {
  const PostalCsv towns = ReadJapanPostCsv(PostalFixtureBytes("utf_all.csv"));
  EXPECT_EQ(towns.kind, PostalCsvKind::Towns);
  EXPECT_EQ(towns.entries, (PostalEntries{
                               {"0295503", U"岩手県和賀郡西和賀町穴明２２地割、穴明２３地割", {}},
                               {"0440000", U"北海道虻田郡俱知安町", {}},
                               {"0600042", U"北海道札幌市中央区大通西", {}},
                               {"9200962", U"石川県金沢市広坂", {}},
                           }));
  const PostalCsv offices = ReadJapanPostCsv(PostalFixtureBytes("JIGYOSYO.CSV"));
  EXPECT_EQ(offices.kind, PostalCsvKind::Offices);
  EXPECT_EQ(offices.entries,
            (PostalEntries{{"1008994", U"東京都千代田区丸の内２丁目７－２",
                            U"日本郵便　株式会社　東京中央郵便局"},
                           {"9208580", U"石川県金沢市鞍月１丁目１", U"石川県庁"}}));
  EXPECT_EQ(ReadJapanPostCsv("name,address\nnot,a list\n").kind, PostalCsvKind::Unknown);
  EXPECT_EQ(ReadJapanPostCsv(PostalFixtureBytes("SKK-JISYO.zipcode")).kind, PostalCsvKind::Unknown);
}

TEST(PostalReaders, TownNamesForTheAddressField) {
  const struct {
    const char32_t* town;
    const char32_t* address;
  } cases[] = {
      {U"広坂", U"広坂"},
      {U"以下に掲載がない場合", U""},
      {U"大通西（１～１９丁目）", U"大通西"},
      {U"西新宿新宿ＮＳビル（３０階）", U"西新宿新宿ＮＳビル３０階"},
      {U"西新宿新宿ＮＳビル（地階・階層不明）", U"西新宿新宿ＮＳビル"},
      {U"犬上郡多賀町の次に番地がくる場合", U""},
      {U"日光市一円", U""},
      {U"一円", U"一円"},
      {U"藤野（４００、４００－２番地）", U"藤野"},
      {U"開いたまま（注", U"開いたまま"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressTown(c.town), c.address) << ToUtf8(c.town);
}

TEST(PostalReaders, AnImportedListKeepsEveryCharacter) {
  const PostalEntries entries{{"0440000", U"北海道虻田郡俱知安町", {}},
                              {"9208580", U"石川県金沢市鞍月１丁目１", U"石川県庁"}};
  EXPECT_EQ(ImportedList(ImportedListBytes(entries)), entries);
  EXPECT_EQ(ImportedList("not a line\n12345\tx\n1234567\n1234567\tonly address"),
            (PostalEntries{{"1234567", U"only address", {}}}));
}

TEST(PostalReaders, TheImportedListStandsInForThePackage) {
  TempFolder folder;
  const auto data = folder.path() / "data";
  const PostalSources sources = PostalSourcesFor(data, PostalFixture(""));
  PostalData loaded = LoadPostalData(sources);
  EXPECT_EQ(loaded.entries.size(), 14u);
  EXPECT_TRUE(loaded.townsMissing.empty());
  EXPECT_EQ(loaded.read, (std::vector{sources.packageTowns, sources.packageOffices}));

  folder.Write("data/pkyuuno/towns.txt", ImportedListBytes({{"9200962", U"石川県金沢市広坂", {}}}));
  loaded = LoadPostalData(sources);
  EXPECT_EQ(loaded.entries.size(), 3u);
  EXPECT_EQ(loaded.read, (std::vector{sources.importedTowns, sources.packageOffices}));

  // Only the codes that begin so, from the same files.
  loaded = LoadPostalData(sources, "92");
  EXPECT_EQ(loaded.entries, (PostalEntries{{"9200962", U"石川県金沢市広坂", {}},
                                           {"9208580", U"石川県金沢市鞍月１丁目１", U"石川県庁"}}));
  EXPECT_EQ(LoadPostalData(PostalSourcesFor(folder.path() / "fresh", PostalFixture("")), "452")
                .entries.size(),
            3u);

  loaded = LoadPostalData(PostalSourcesFor(folder.path() / "elsewhere", folder.path() / "none"));
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_EQ(loaded.townsMissing, folder.path() / "none" / "SKK-JISYO.zipcode");
}

}  // namespace
}  // namespace pk
