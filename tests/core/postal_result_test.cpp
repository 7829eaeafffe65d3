#include "core/postal_result.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(PostalResult, ReadsCodeAndAddressAndCountsAMissingLineAsEmpty) {
  TempFolder folder;
  // 100-0001, 東京都千代田区千代田 in code page 932, and a third line nobody reads.
  folder.Write("full", "100-0001\r\n\x93\x8C\x8B\x9E\x93\x73\r\nmore\r\n");
  folder.Write("code-only", "100-0001\r\n");
  folder.Write("empty", "");
  const auto full = ReadPostalResult(folder.path() / "full");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->code, U"100-0001");
  EXPECT_EQ(full->address, U"東京都");
  const auto code_only = ReadPostalResult(folder.path() / "code-only");
  ASSERT_TRUE(code_only);
  EXPECT_EQ(code_only->address, U"");
  const auto empty = ReadPostalResult(folder.path() / "empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->code, U"");
  EXPECT_FALSE(ReadPostalResult(folder.path() / "missing"));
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
