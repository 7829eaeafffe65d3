#include "core/postal/postal_result.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(PostalResult, TakesCodeAndAddressAndCountsAMissingLineAsEmpty) {
  const PostalResult full = PostalResultFromLines({U"100-0001", U"東京都", U"more"});
  EXPECT_EQ(full.code, U"100-0001");
  EXPECT_EQ(full.address, U"東京都");
  EXPECT_EQ(PostalResultFromLines({U"100-0001"}).address, U"");
  EXPECT_EQ(PostalResultFromLines({}).code, U"");
}

TEST(PostalResult, AsksOnlyWhenTheFieldHoldsTheFoundAddressWithMore) {
  const struct {
    TextView current;
    bool asks;
  } cases[] = {
      {U"東京都千代田区千代田1-1", true},
      {U"ビル 東京都千代田区千代田", true},
      {U"東京都千代田区千代田", false},
      {U"大阪府大阪市", false},
      {U"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AsksToReplaceAddress(c.current, U"東京都千代田区千代田"), c.asks)
        << ToUtf8(c.current);
}

}  // namespace
}  // namespace pk
