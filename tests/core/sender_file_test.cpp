#include "core/card/sender_file.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(SenderFile, ANameWithAnyOfTheElevenCharactersTurnsWhollyFullWidth) {
  const struct {
    TextView typed;
    TextView name;
  } cases[] = {
      {U"Tanaka 2024", U"Tanaka 2024"},
      {U"会社a/b", U"会社ａ／ｂ"},
      {U"x\\y", U"ｘ＼ｙ"},
      {U"a:b", U"ａ：ｂ"},
      {U"\"q\"", U"＂ｑ＂"},
      {U"1,2;3*4?5<6>7|8", U"１，２；３＊４？５＜６＞７｜８"},
      {U"../../etc/passwd", U"．．／．．／ｅｔｃ／ｐａｓｓｗｄ"},
      {U"..", U"．．"},
      {U".", U"．"},
      {U"...", U"..."},
  };
  for (const auto& c : cases) EXPECT_EQ(SenderFileName(c.typed), c.name) << ToUtf8(c.typed);
}

TEST(SenderFile, NoConvertedNameHoldsASeparator) {
  for (const TextView typed : {U"a/b", U"\\\\server\\share", U"/", U"..\\.."}) {
    const Text name = SenderFileName(typed);
    EXPECT_EQ(name.find_first_of(U"/\\"), Text::npos) << ToUtf8(typed);
  }
}

TEST(SenderFile, WritesThirteenLinesAndReadsBackTheSixFields) {
  const SenderFields fields{U"100-0001", U"東京都1,2", U"", U"山田 太郎", U"", U"営業部"};
  const std::vector<Text> lines = SenderFileLines(fields);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], U"");
  EXPECT_EQ(lines[1], U"");
  EXPECT_EQ(lines[3], U"東京都1,2");  // commas as they stand
  EXPECT_EQ(lines[8], U"");
  EXPECT_EQ(SenderFromLines(lines), fields);
  const std::vector<Text> eight(lines.begin(), lines.begin() + 8);
  EXPECT_EQ(SenderFromLines(eight), fields);
  const std::vector<Text> seven(lines.begin(), lines.begin() + 7);
  EXPECT_FALSE(SenderFromLines(seven));
}

}  // namespace
}  // namespace pk
