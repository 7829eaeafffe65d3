#include <gtest/gtest.h>

#include "core/postal/postal_index.h"
#include "core/postal/postal_store.h"

namespace pk {
namespace {

// The list Debian's skkdic-extra installs, read as the search reads it.
TEST(PackageData, WellKnownCodesAndAddresses) {
  const PostalSources sources = PostalSourcesFor("/nonexistent", "/usr/share/skk");
  PostalData data = LoadPostalData(sources);
  if (!data.townsMissing.empty()) GTEST_SKIP() << "skkdic-extra is not installed";
  const PostalIndex index(std::move(data.entries));
  EXPECT_GT(index.entries().size(), 140000u);
  auto addresses = [&](const char32_t* typed) {
    std::vector<Text> found;
    for (size_t at : index.Search(ReadPostalQuery(typed)))
      found.push_back(index.entries()[at].address);
    return found;
  };
  EXPECT_EQ(addresses(U"100-0001"), std::vector<Text>{U"東京都千代田区千代田"});
  EXPECT_EQ(addresses(U"9200962"), std::vector<Text>{U"石川県金沢市広坂"});
  EXPECT_EQ(addresses(U"0600042"), std::vector<Text>{U"北海道札幌市中央区大通西"});
  EXPECT_EQ(addresses(U"6180000"),
            (std::vector<Text>{U"京都府乙訓郡大山崎町", U"大阪府三島郡島本町"}));
  EXPECT_EQ(addresses(U"4520961").size(), 66u);
  EXPECT_GE(addresses(U"札幌市中央区大通西").size(), 2u);
  // Numbers typed in digits find the towns the list writes in kanji.
  const std::vector<size_t> north = index.Search(ReadPostalQuery(U"札幌市北区北10条西"));
  ASSERT_FALSE(north.empty());
  EXPECT_EQ(index.entries()[north.front()].code, "0010010");
  EXPECT_EQ(index.entries()[north.front()].address, U"北海道札幌市北区北十条西");
  const std::vector<size_t> office = index.Search(ReadPostalQuery(U"1028455"));
  ASSERT_EQ(office.size(), 1u);
  EXPECT_EQ(index.entries()[office.front()].address, U"東京都千代田区二番町８−８");
}

}  // namespace
}  // namespace pk
