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

// A family's joint names after name 2 ride in the filler, which keeps its sixteen lines, and come
// back to the address book with their honorifics, the empty one as none.
TEST(SendData, CarriesTheJointNamesAfterNameTwoInTheFiller) {
  const std::vector<JointName> family = {{U"大翔", U"くん"}, {U"結衣", U""}, {U"蓮", U"様"}};
  const std::vector<Text> lines =
      SendDataLines({U"810-0001", U"福岡市中央区天神2-14-8", U"", U"", U"髙橋　健", U"美咲"},
                    {U"様", U"様"}, family);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[7], U"Renmei2=大翔");
  EXPECT_EQ(lines[8], U"Renmei2Keisyou=くん");
  EXPECT_EQ(lines[10], U"Renmei3Keisyou=なし");
  for (size_t i = 13; i < 23; ++i) EXPECT_EQ(lines[i], U"") << i;
  EXPECT_EQ(lines[23], U"[TextEnd]");
  const auto taken = ParseSendData(lines);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->address.Text1[5], U"美咲");
  EXPECT_EQ(taken->address.ComboKeisyou[1], U"様");
  EXPECT_EQ(JointNamesFromLines(taken->other), family);
}

}  // namespace
}  // namespace pk
