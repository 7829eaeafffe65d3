#include "core/card/stamp_tool_settings.h"

#include <gtest/gtest.h>

#include "core/text/line_file.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The file as the address printer first writes it, in the Japanese code page.
std::string FirstFile() {
  std::string file =
      "\r\n\r\n\r\n\r\n0.00tovari\r\n\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56"
      "\x83\x62\x83\x4E\r\n20\r\n";
  for (int i = 0; i < 7; ++i) file += " 0 \r\n";
  file += " 1 \r\n 255 \r\n";
  for (int i = 0; i < 3; ++i) file += " 16777215 \r\n";
  return file +
         " 255 \r\n&%$# \x8F\x64\x97\x76\x8F\x91\x97\xDE\x8D\xDD\x92\x86 &%$#\r\n[TextEnd]\r\n";
}

StampToolSettings ReadBack(const TempFolder& folder) {
  const auto lines = ReadLines(folder.path() / "tovaristmp");
  EXPECT_TRUE(lines.has_value());
  return StampToolSettingsFromLines(lines.value_or(std::vector<Text>{}));
}

TEST(StampToolSettings, TheFirstFileReadsAsTheDefaultsAndWritesBackByteForByte) {
  TempFolder folder;
  folder.Write("tovaristmp", FirstFile());
  const StampToolSettings read = ReadBack(folder);
  EXPECT_EQ(read.typeface, U"ＭＳ Ｐゴシック");
  EXPECT_EQ(read.points, 20);
  EXPECT_EQ(read.frameShape, StampFrame::Box);
  EXPECT_TRUE(read.framed);
  EXPECT_EQ(read.textColour, 255);
  EXPECT_EQ(read.frameColour, 255);
  EXPECT_EQ(read.groundColour, 16777215);
  EXPECT_FALSE(read.transparentGround);
  EXPECT_EQ(read.caller, U"tovari");
  EXPECT_EQ(read.text, U"重要書類在中");
  ASSERT_TRUE(WriteLines(folder.path() / "tovaristmp", StampToolSettingsLines(read)));
  EXPECT_EQ(folder.Read("tovaristmp"), FirstFile());
}

TEST(StampToolSettings, EveryChoiceIsWrittenOnItsLineAndReadBack) {
  StampToolSettings changed;
  changed.ownTexts = {U"見本在中", U"", U"社外秘", U""};
  changed.spacing = 0.5;
  changed.typeface = U"IPAexゴシック";
  changed.points = 14;
  changed.frameShape = StampFrame::Circle;
  changed.bold = true;
  changed.transparentGround = true;
  changed.edged = true;
  changed.roundedCorners = true;
  changed.raster = true;
  changed.condensed = true;
  changed.framed = false;
  changed.textColour = 16711680;
  changed.groundColour = 0;
  changed.edgingColour = 65280;
  changed.outerGroundColour = 12345;
  changed.frameColour = 0;
  changed.text = U"親展";
  TempFolder folder;
  ASSERT_TRUE(WriteLines(folder.path() / "tovaristmp", StampToolSettingsLines(changed)));
  // 見本在中, 社外秘, IPAexゴシック and 親展 in the Japanese code page.
  EXPECT_EQ(folder.Read("tovaristmp"),
            "\x8C\xA9\x96\x7B\x8D\xDD\x92\x86\r\n\r\n\x8E\xD0\x8A\x4F\x94\xE9\r\n\r\n"
            "0.50tovari\r\nIPAex\x83\x53\x83\x56\x83\x62\x83\x4E\r\n14\r\n 2 \r\n 1 \r\n 1 \r\n"
            " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 16711680 \r\n 0 \r\n 65280 \r\n 12345 \r\n"
            " 0 \r\n&%$# \x90\x65\x93\x57 &%$#\r\n[TextEnd]\r\n");
  const StampToolSettings read = ReadBack(folder);
  EXPECT_EQ(StampToolSettingsLines(read), StampToolSettingsLines(changed));
}

// Each damaged line gives its own default and leaves the good lines as they were.
TEST(StampToolSettings, DamagedLinesGiveTheirDefaults) {
  auto good = StampToolSettingsLines();
  good[6] = U"12";
  good[15] = U" 16711680 ";
  const struct {
    size_t line;
    Text content;
  } cases[] = {
      {5, U"tovari"},      {6, U""},        {7, U"twenty"},        {7, U" 900 "},
      {8, U" 7 "},         {9, U" 1x "},    {15, U" 2 "},          {16, U" -1 "},
      {17, U" 16777216 "}, {20, U"\uFFFD"}, {21, U"重要書類在中"}, {21, U"&%$#  &%$#"},
      {21, U"&%$# 在中"},  {22, U"[End]"},
  };
  const StampToolSettings defaults;
  for (const auto& c : cases) {
    auto lines = good;
    lines[c.line - 1] = c.content;
    const auto read = StampToolSettingsLines(StampToolSettingsFromLines(lines));
    auto expected = good;
    expected[c.line - 1] = StampToolSettingsLines(defaults)[c.line - 1];
    EXPECT_EQ(read, expected) << "line " << c.line;
  }
  // A short or empty file: the lines it holds, then the defaults.
  const std::vector<Text> shortFile(good.begin(), good.begin() + 7);
  auto expected = StampToolSettingsLines(defaults);
  expected[6] = U"12";
  EXPECT_EQ(StampToolSettingsLines(StampToolSettingsFromLines(shortFile)), expected);
  EXPECT_EQ(StampToolSettingsLines(StampToolSettingsFromLines({})), StampToolSettingsLines());
}

TEST(StampToolSettings, TextsLoseLineBreaksAndMarkersSoTheFileKeepsItsShape) {
  StampToolSettings settings;
  settings.text = U"請求書\r\n&%$#在中";
  settings.ownTexts[0] = U"a\nb";
  settings.ownTexts[1] = U"&%$&%$##在中";
  settings.caller = U"9th";
  const auto lines = StampToolSettingsLines(settings);
  ASSERT_EQ(lines.size(), kStampToolSettingsLines);
  EXPECT_EQ(lines[20], U"&%$# 請求書在中 &%$#");
  EXPECT_EQ(lines[0], U"ab");
  EXPECT_EQ(lines[1], U"在中");
  EXPECT_EQ(lines[4], U"0.009th");
  EXPECT_EQ(StampToolSettingsFromLines(lines).caller, U"9th");
  EXPECT_EQ(StampToolSettingsFromLines(lines).text, U"請求書在中");
}

}  // namespace
}  // namespace pk
