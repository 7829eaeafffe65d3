#include "core/book/send_data.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(SendData, WritesTheAddresseeAsARecordForTheAddressBook) {
  const std::vector<Text> lines = SendDataLines(
      {U"100-0001", U"東京都千代田区1,2", U"", U"", U"山田,太郎", U"株式会社"}, {U"", U"御中"});
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], U"[SendData]");
  EXPECT_EQ(lines[1], U"100-0001");  // no comma: unchanged
  EXPECT_EQ(lines[2], U"東京都千代田区1#$%&2");
  EXPECT_EQ(lines[5], U"山田#$%&太郎");
  EXPECT_EQ(lines[6], U"株式会社");
  for (size_t i = 7; i < 23; ++i) EXPECT_EQ(lines[i], U"") << i;
  EXPECT_EQ(lines[23], U"[TextEnd]");
  EXPECT_EQ(lines[24], U"-");
  EXPECT_EQ(lines[25], U"御中");
}

}  // namespace
}  // namespace pk
