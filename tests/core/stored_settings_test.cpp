#include <gtest/gtest.h>

#include "core/card/print_settings.h"
#include "core/card/sender_profile.h"
#include "core/card/settings_file.h"

namespace pk {
namespace {

// tovari.ini as the window writes it: every line, in order, with a comma in an address field.
std::vector<Text> WrittenSettings() {
  std::vector<Text> lines = {U"Ver. 28.00     ", U" 1.5 ", U"-2 ", U" 0 ", U"IPAexMincho", U"様"};
  for (const TextView field :
       {U"1000013", U"東京都千代田区霞が関#$%&1丁目", U"", U"", U"山田太郎", U"花子"}) {
    lines.emplace_back();
    lines.push_back(Text(U"%#$#$%") + Text(field));
  }
  for (const TextView line : {U"年賀", U" 1 ", U"", U"", U"Ver8.03", U" 1 ", U" 255 ", U"Ver10"})
    lines.emplace_back(line);
  for (int cell = 0; cell < 3 * kPaperCount; ++cell) lines.emplace_back(cell == 4 ? U"-1.5" : U"0");
  for (const TextView line : {U"殿", U"7", U"1", U"0", U"1", U""}) lines.emplace_back(line);
  return lines;
}

TEST(StoredSettings, TheSettingsFileReadsIntoItsValuesAndIsWrittenBackLineForLine) {
  const std::vector<Text> written = WrittenSettings();
  ASSERT_EQ(written.size(), 77u);
  const SettingsFile read = SettingsFromLines(written);
  EXPECT_EQ(read.version, U"Ver. 28.00     ");
  EXPECT_EQ(read.origins[0], 1.5);
  EXPECT_EQ(read.origins[1], -2);
  EXPECT_EQ(read.face, U"IPAexMincho");
  EXPECT_EQ(read.addressee[1], U"東京都千代田区霞が関,1丁目");
  EXPECT_EQ(read.addressee[5], U"花子");
  EXPECT_EQ(read.stampText, U"年賀");
  EXPECT_EQ(read.direction, 1);
  EXPECT_EQ(read.stampColour, 255);
  EXPECT_EQ(read.adjustments[1][1], U"-1.5");
  EXPECT_EQ(read.secondHonorific, U"殿");
  EXPECT_EQ(read.paper, 7);
  EXPECT_EQ(read.addresseeSwitch, 1);
  EXPECT_EQ(read.senderSwitch, 0);
  EXPECT_EQ(read.autoKanjiCancel, 1);
  EXPECT_EQ(SettingsFileLines(read), written);
}

// A file cut short holds values only up to its cut; one that ends after a whole section is an
// older version's, which held no second honorific. Hand-edited numbers go back plain.
TEST(StoredSettings, AShortOrHandEditedSettingsFileGivesWhatItHolds) {
  const std::vector<Text> whole = WrittenSettings();
  const struct {
    size_t kept;
    bool faceRead, stampRead, secondHonorificEmpty;
  } cases[] = {{4, false, false, false},
               {22, true, false, true},
               {25, true, true, true},
               {72, true, true, false}};
  for (const auto& c : cases) {
    const SettingsFile read =
        SettingsFromLines(std::vector<Text>(whole.begin(), whole.begin() + c.kept));
    EXPECT_EQ(read.face.has_value(), c.faceRead) << c.kept;
    EXPECT_EQ(read.stampSwitch.has_value(), c.stampRead) << c.kept;
    EXPECT_EQ(read.secondHonorific == Text(), c.secondHonorificEmpty) << c.kept;
    EXPECT_FALSE(read.paper.has_value()) << c.kept;
    EXPECT_EQ(SettingsFileLines(read).size(), 77u) << c.kept;
  }

  std::vector<Text> edited = whole;
  edited[26] = U"1.234568e+07";
  edited[27] = U"3mm";
  const std::vector<Text> back = SettingsFileLines(SettingsFromLines(edited));
  EXPECT_EQ(back[26], U"12345680");
  EXPECT_EQ(back[27], U"3");
}

TEST(StoredSettings, SenderProfilesAndPrintSettingsKeepTheirFieldsAndShape) {
  const SenderProfile profile =
      SenderProfileFromLines({U"%#$#$%1000013", U"%#$#$%霞が関#$%&1丁目", U"%#$#$%山田"});
  EXPECT_EQ(profile, (SenderProfile{U"1000013", U"霞が関,1丁目", U"山田", U"", U"", U""}));
  const std::vector<Text> profileLines = SenderProfileLines(profile);
  ASSERT_EQ(profileLines.size(), 11u);
  EXPECT_EQ(profileLines[1], U"%#$#$%霞が関#$%&1丁目");
  EXPECT_EQ(profileLines[5], U"%#$#$%");
  EXPECT_EQ(profileLines[6], U"");
  EXPECT_EQ(SenderProfileFromLines(profileLines), profile);

  const PrintSettings print = PrintSettingsFromLines({U"pktovari-postcard"});
  EXPECT_EQ(print.printer, U"pktovari-postcard");
  EXPECT_EQ(print.feed, U"");
  EXPECT_EQ(PrintSettingsLines({U"P", U"000 Auto-1"}),
            (std::vector<Text>{U"P", U"000 Auto-1", U"", U"", U""}));
}

}  // namespace
}  // namespace pk
