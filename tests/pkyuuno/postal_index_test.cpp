#include "core/postal/postal_index.h"

#include <gtest/gtest.h>

#include "core/postal/postal_skk.h"
#include "pkyuuno/postal_fixtures.h"

namespace pk {
namespace {

PostalIndex FixtureIndex() {
  PostalEntries entries = ReadSkkZipcode(PostalFixtureBytes("SKK-JISYO.office.zipcode"));
  for (PostalEntry& town : ReadSkkZipcode(PostalFixtureBytes("SKK-JISYO.zipcode")))
    entries.push_back(std::move(town));
  return PostalIndex(std::move(entries));
}

// "code address" of every entry the typed text finds, in the order shown.
std::vector<std::string> Found(const PostalIndex& index, const char32_t* typed) {
  std::vector<std::string> found;
  for (size_t at : index.Search(ReadPostalQuery(typed))) {
    const PostalEntry& entry = index.entries()[at];
    found.push_back(entry.code + " " +
                    ToUtf8(entry.business.empty() ? entry.address : entry.business));
  }
  return found;
}

TEST(PostalIndex, ACodeFindsEveryTownItServesWithOrWithoutDashesInAnyWidth) {
  const PostalIndex index = FixtureIndex();
  const std::vector<std::string> hirosaka{"9200962 石川県金沢市広坂"};
  for (const char32_t* typed : {U"9200962", U"920-0962", U"９２０－０９６２", U"〒920 0962"})
    EXPECT_EQ(Found(index, typed), hirosaka) << ToUtf8(typed);
  EXPECT_EQ(Found(index, U"4520961"), (std::vector<std::string>{"4520961 愛知県清須市春日明河原",
                                                                "4520961 愛知県清須市春日一番割",
                                                                "4520961 愛知県清須市春日壱屋敷"}));
  EXPECT_EQ(Found(index, U"618-0000"), (std::vector<std::string>{"6180000 京都府乙訓郡大山崎町",
                                                                 "6180000 大阪府三島郡島本町"}));
  // From three digits on, the start of a code lists every code beginning so, businesses too.
  EXPECT_EQ(Found(index, U"920"),
            (std::vector<std::string>{"9200962 石川県金沢市広坂", "9208580 石川県庁"}));
  EXPECT_EQ(Found(index, U"100-00"), (std::vector<std::string>{"1000001 東京都千代田区千代田",
                                                               "1000013 東京都千代田区霞が関"}));
  for (const char32_t* typed : {U"", U"9", U"92", U"９２－", U"92000000", U"3000000"})
    EXPECT_TRUE(Found(index, typed).empty()) << ToUtf8(typed);
}

TEST(PostalIndex, PartOfAnAddressFindsEveryCodeOfIt) {
  const PostalIndex index = FixtureIndex();
  const struct {
    const char32_t* typed;
    std::vector<std::string> found;
  } cases[] = {
      {U"広坂", {"9200962 石川県金沢市広坂"}},
      {U"金沢市広坂", {"9200962 石川県金沢市広坂"}},
      {U"金沢市 広坂", {"9200962 石川県金沢市広坂"}},
      {U"札幌市中央区大通西",
       {"0600042 北海道札幌市中央区大通西", "0640820 北海道札幌市中央区大通西"}},
      {U"春日壱", {"4520961 愛知県清須市春日壱屋敷"}},
      {U"春日1番", {"4520961 愛知県清須市春日一番割"}},
      {U"鞍月", {"9208580 石川県庁"}},
      {U"石川県", {"9200962 石川県金沢市広坂", "9208580 石川県庁"}},
      // Towns come first, then the businesses.
      {U"千代田区",
       {"1000001 東京都千代田区千代田", "1000013 東京都千代田区霞が関",
        "1020082 東京都千代田区一番町", "1008994 日本郵便　株式会社　東京中央郵便局"}},
      {U"東京中央郵便局", {"1008994 日本郵便　株式会社　東京中央郵便局"}},
      {U"丸の内２丁目", {"1008994 日本郵便　株式会社　東京中央郵便局"}},
      {U"丸の内2丁目", {"1008994 日本郵便　株式会社　東京中央郵便局"}},
      {U"俱知安", {"0440000 北海道虻田郡俱知安町"}},
      {U"広坂1丁目", {}},
      {U"ロンドン", {}},
      // A match never runs from one entry into the next.
      {U"広坂石川県", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(index, c.typed), c.found) << ToUtf8(c.typed);
}

TEST(PostalIndex, SearchKeysIgnoreWidthBlanksAndTheSmallKe) {
  EXPECT_EQ(PostalSearchKey(U"霞ヶ関　１丁目 ヵ"), U"霞ケ関1丁目カ");
  EXPECT_EQ(PostalSearchKey(U"北二十八条西十丁目"), U"北28条西10丁目");
  EXPECT_EQ(PostalSearchKey(U"百五・二〇・千・一"), U"105・20・1000・1");
  EXPECT_EQ(ReadPostalQuery(U"ＡＢＣ").key, U"ABC");
  EXPECT_EQ(ReadPostalQuery(U"　").kind, PostalQuery::Kind::None);
}

}  // namespace
}  // namespace pk
