#include <gtest/gtest.h>

#include "app/form1.h"
#include "core/card/settings_file.h"
#include "core/text/line_file.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

const std::filesystem::path kVertical = "appdata/pktovari28/tovariS0.ini";
const std::filesystem::path kHorizontal = "appdata/pktovari28/tovariS1.ini";

QStringList Sender(const Form1& form) {
  QStringList fields;
  for (const QLineEdit* field : form.Text2) fields << field->text();
  return fields;
}

TEST(SenderProfiles, EachWritingDirectionKeepsItsOwnSender) {
  TestWorld world;
  auto form = world.Start();
  form->FirstActivation();
  const QStringList first = {"100-0001", "東京都千代田区1,2", "丸の内ビル", "山田 太郎", "",
                             "営業部"};
  for (int k = 0; k < 6; ++k) form->Text2[k]->setText(first[k]);

  form->Combo1->setCurrentIndex(0);
  EXPECT_EQ(
      world.temp.Read(kHorizontal),
      CrLfFile({"%#$#$%100-0001", Cp932("%#$#$%東京都千代田区1#$%&2"), Cp932("%#$#$%丸の内ビル"),
                Cp932("%#$#$%山田 太郎"), "%#$#$%", Cp932("%#$#$%営業部"), "", "", "", "", ""}));
  // Vertical writing has no profile yet, so it starts with a copy.
  EXPECT_FALSE(std::filesystem::exists(world.temp.path() / kVertical));
  EXPECT_EQ(Sender(*form), first);
  EXPECT_EQ(form->session().State().ProfileDirection, 0);

  form->Text2[3]->setText(QStringLiteral("山田 花子"));
  form->Combo1->setCurrentIndex(1);
  const std::vector<std::string> vertical = CrLfLines(world.temp.Read(kVertical));
  ASSERT_EQ(vertical.size(), 11u);
  EXPECT_EQ(vertical[3], Cp932("%#$#$%山田 花子"));
  EXPECT_EQ(Sender(*form), first);
  EXPECT_EQ(form->session().State().ProfileDirection, 1);

  form->Combo1->setCurrentIndex(0);
  EXPECT_EQ(form->Text2[1]->text(), first[1]);
  EXPECT_EQ(form->Text2[3]->text(), QStringLiteral("山田 花子"));
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(SenderProfiles, ClosingWritesOnlyTheProfileOfTheCurrentDirection) {
  TestWorld world;
  const std::string horizontal =
      CrLfFile({Cp932("%#$#$%横の差出人"), "%#$#$%", "%#$#$%", "%#$#$%", "%#$#$%", "%#$#$%"});
  world.temp.Write(kHorizontal, horizontal);
  auto form = world.Start();
  EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("横の差出人"));
  // While the window loads, a change of direction only loads a profile.
  form->Combo1->setCurrentIndex(0);
  form->FirstActivation();
  form->Text2[0]->setText(QStringLiteral("縦の差出人"));
  form->Shutdown();
  EXPECT_EQ(world.temp.Read(kHorizontal), horizontal);
  EXPECT_EQ(CrLfLines(world.temp.Read(kVertical)).front(), Cp932("%#$#$%縦の差出人"));
}

// Started in either writing direction, and switched to and fro, the window names the sender's
// direction and offers the stamp only for horizontal writing.
TEST(SenderProfiles, TheDirectionHidesTheStampPictureAndEnablesTheStampControlsOnlyHorizontally) {
  const auto expect_direction = [](const Form1& form, int d) {
    for (const QWidget* stamp :
         std::initializer_list<const QWidget*>{form.CheckS[2], form.ComboStm, form.LabelStmCo})
      EXPECT_EQ(stamp->isEnabled(), d == 1);
    EXPECT_EQ(form.CheckS[1]->text(), d == 1
                                          ? QStringLiteral("■差出人 [ 横書き用 ]")
                                          : QStringLiteral("■差出人                 [ 縦書き用 ]"));
  };
  for (const int start : {0, 1}) {
    SCOPED_TRACE(start);
    TestWorld world;
    SettingsFile settings;
    settings.version = U"Ver. 28.00     ";
    settings.origins = {0, 0, 0};
    settings.face = U"IPAexMincho";
    settings.honorific = U"様";
    for (auto& field : settings.addressee) field = Text();
    settings.stampText = U"請求書在中";
    settings.direction = start;
    settings.stampSwitch = 0;
    settings.stampColour = 0;
    for (auto& row : settings.adjustments) row = {Text(U"0"), Text(U"0"), Text(U"0")};
    settings.secondHonorific = U"様";
    settings.paper = 0;
    settings.addresseeSwitch = 1;
    settings.senderSwitch = 1;
    settings.autoKanjiCancel = 0;
    std::filesystem::create_directories(world.DataFolder());
    ASSERT_TRUE(WriteLines(world.DataFolder() / "tovari.ini", SettingsFileLines(settings)));
    auto form = world.Start();
    ASSERT_EQ(form->Combo1->currentIndex(), start);
    expect_direction(*form, start);
    form->FirstActivation();
    for (const int d : {1 - start, start, 1 - start}) {
      SCOPED_TRACE(d);
      form->Image1->show();
      form->Combo1->setCurrentIndex(d);
      EXPECT_TRUE(form->Image1->isHidden());
      expect_direction(*form, d);
    }
  }
}

}  // namespace
}  // namespace pk
