/*
 * Starts a session from settings, per-direction sender profiles and joint names written into the
 * data folder, then checks what the state shows, that the settings to save reproduce the file, how
 * a wide paper in vertical writing is swapped, when a direction change stores the leaving sender,
 * and which adjustment edits emit Changed. Each test writes its files before StartUp, since the
 * session reads them there.
 */
#include "model/card_session.h"

#include <gtest/gtest.h>

#include "core/card/sender_profile.h"
#include "core/card/settings_file.h"
#include "core/text/line_file.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// Every profile shares the address and telephone and differs only in field 3, the name, which the
// tests read back as Text2[3].
SenderProfile Sender(const char32_t* name) {
  return {
      Text(U"987-6543"),        Text(U"大阪府大阪市北区梅田４－５－６"), Text(), Text(name), Text(),
      Text(U"TEL 06-1234-5678")};
}

// The card's session with no window: it starts from the data folder's files as the window does,
// and takes the commands the window's controls and the renderer's options give it.
class CardSessionTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(world.DataFolder()); }
  void WriteSettings(const SettingsFile& settings) const {
    ASSERT_TRUE(WriteLines(world.DataFolder() / "tovari.ini", SettingsFileLines(settings)));
  }
  // Sender profiles live one file per direction, tovariS0.ini and tovariS1.ini, and the session
  // reads the one for its direction.
  void WriteProfile(int direction, const SenderProfile& profile) const {
    ASSERT_TRUE(WriteLines(world.DataFolder() / ("tovariS" + std::to_string(direction) + ".ini"),
                           SenderProfileLines(profile)));
  }
  // A missing or unreadable file gives an empty profile rather than a failed read.
  SenderProfile StoredProfile(int direction) const {
    const auto lines =
        ReadLines(world.DataFolder() / ("tovariS" + std::to_string(direction) + ".ini"));
    return lines ? SenderProfileFromLines(*lines) : SenderProfile{};
  }
  static SettingsFile Settings(int direction, int paper) {
    SettingsFile settings;
    settings.version = U"Ver. 28.00     ";
    settings.origins = {1.5, -2, 0.5};
    settings.face = U"IPAexMincho";
    settings.honorific = U"御中";
    settings.addressee = {Text(U"〒100-0005"),         Text(U"東京都千代田区丸の内１－２－３"),
                          Text(U"サンプルビル１２階"), Text(U"株式会社見本商事"),
                          Text(U"山田 一郎"),          Text(U"青木 花子")};
    settings.stampText = U"請求書在中";
    settings.direction = direction;
    settings.stampSwitch = 0;
    settings.stampColour = 255;
    // Every paper's row is zero but the chosen paper's, so CurrentCorrections yields {1.5, -2,
    // 0.5} only when the session takes the row of the paper it loaded.
    for (auto& row : settings.adjustments) row = {Text(U"0"), Text(U"0"), Text(U"0")};
    settings.adjustments[static_cast<size_t>(paper)] = {Text(U"1.5"), Text(U"-2"), Text(U"0.5")};
    settings.secondHonorific = U"様";
    settings.paper = paper;
    settings.addresseeSwitch = 1;
    settings.senderSwitch = 1;
    settings.autoKanjiCancel = 0;
    return settings;
  }

  TestWorld world;
};

TEST_F(CardSessionTest, TheFilesGiveTheCardAndItIsWrittenBackAsItWasRead) {
  const SettingsFile settings = Settings(0, 1);
  WriteSettings(settings);
  WriteProfile(0, Sender(U"鈴木 次郎"));
  WriteProfile(1, Sender(U"佐藤 三郎"));
  ASSERT_TRUE(WriteLines(world.DataFolder() / "tovariR.ini",
                         JointNameLines({{Text(U"大翔"), Text(U"くん")}})));
  CardSession session(world.services);
  int changes = 0;
  // Connected before StartUp so the changes the start emits are counted.
  QObject::connect(&session, &CardSession::Changed, [&changes] { ++changes; });
  session.StartUp();

  const WindowState& state = session.State();
  EXPECT_EQ(state.direction, kVertical);
  EXPECT_EQ(state.ProfileDirection, 0);
  EXPECT_EQ(state.entry.Text2[3], U"鈴木 次郎");
  EXPECT_EQ(state.paper, 1);
  EXPECT_EQ(state.face, U"IPAexMincho");
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(state.entry.Text1[k], *settings.addressee[k]) << k;
  EXPECT_EQ(state.entry.ComboKeisyou[0], U"御中");
  EXPECT_EQ(state.entry.jointNames, (std::vector<JointName>{{Text(U"大翔"), Text(U"くん")}}));
  EXPECT_EQ(CurrentCorrections(state), (std::array<double, 3>{1.5, -2, 0.5}));
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(world.messages.shown.empty());

  // The window adds its own values to the card's and writes the file as it was.
  ASSERT_TRUE(session.LoadedSettings().has_value());
  // SettingsToSave leaves version, origins and the stamp fields to the window, so those are copied
  // from what was read and only the session's own fields decide the comparison.
  SettingsFile saved = session.SettingsToSave();
  const SettingsFile& loaded = *session.LoadedSettings();
  saved.version = loaded.version;
  saved.origins = loaded.origins;
  saved.stampText = loaded.stampText;
  saved.stampSwitch = loaded.stampSwitch;
  saved.stampColour = loaded.stampColour;
  EXPECT_EQ(SettingsFileLines(saved), SettingsFileLines(settings));
}

TEST_F(CardSessionTest, AWidePaperInVerticalWritingTakesItsUprightTwinAndSaysSo) {
  // Paper 3 with direction 0, vertical writing, is replaced by paper 2 at start, and one message
  // naming the wide paper is answered.
  WriteSettings(Settings(0, 3));
  world.messages.Expect(MessageAnswer::Ok);
  CardSession session(world.services);
  session.StartUp();
  EXPECT_EQ(session.State().paper, 2);
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_TRUE(world.messages.shown.front().text.contains(QStringLiteral("横長用紙")));
}

TEST_F(CardSessionTest, ADirectionChangeWritesTheLeavingSenderOnlyWhenAskedAndReadsTheNewOne) {
  WriteSettings(Settings(1, 0));
  WriteProfile(0, Sender(U"鈴木 次郎"));
  WriteProfile(1, Sender(U"佐藤 三郎"));
  CardSession session(world.services);
  session.StartUp();
  ASSERT_EQ(session.State().entry.Text2[3], U"佐藤 三郎");

  // A change the start makes writes nothing.
  session.SetSender(3, QStringLiteral("書きかけ"));
  // Without the second argument the switch stores nothing: tovariS1.ini keeps 佐藤 三郎 and the
  // half-typed 書きかけ is replaced by the vertical profile.
  session.SwitchDirection(kVertical);
  EXPECT_EQ(session.State().entry.Text2[3], U"鈴木 次郎");
  EXPECT_EQ(StoredProfile(1)[3], U"佐藤 三郎");

  // Once the window is ready, the sender typed for one direction is kept for it.
  session.SetSender(3, QStringLiteral("縦の差出人"));
  // Passing true writes 縦の差出人 to tovariS0.ini before the horizontal profile is read in.
  session.SwitchDirection(kHorizontal, true);
  EXPECT_EQ(StoredProfile(0)[3], U"縦の差出人");
  EXPECT_EQ(session.State().entry.Text2[3], U"佐藤 三郎");
  EXPECT_EQ(session.State().ProfileDirection, kHorizontal);
}

TEST_F(CardSessionTest, AnotherPapersCorrectionChangesNothingOnTheCard) {
  CardSession session(world.services);
  session.StartUp();
  int changes = 0;
  QObject::connect(&session, &CardSession::Changed, [&changes] { ++changes; });
  // Paper 7 is not the loaded paper, so its row is stored without a Changed signal.
  session.SetAdjustment(7, 2, QStringLiteral("9"));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(session.State().adjustments[7][2], U"9");
  session.SetAdjustment(session.State().paper, 2, QStringLiteral("3"));
  EXPECT_EQ(changes, 1);
  // Setting the same value again emits nothing, so Changed marks only real edits.
  session.SetAdjustment(session.State().paper, 2, QStringLiteral("3"));
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace pk
