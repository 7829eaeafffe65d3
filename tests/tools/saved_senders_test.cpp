#include "tools/saved_senders.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "support/stored_lines.h"
#include "support/tool_world.h"

namespace pk {
namespace {

const std::filesystem::path kHorizontalFolder = "drive/Add_Data/♪Tovari_差出人横";
const std::filesystem::path kVerticalFolder = "drive/Add_Data/♪Tovari_差出人縦";

// The saved senders on the session's sender, with the panel they drive and the widgets it is
// placed by, and no window; the address book installed and started once.
struct SenderWorld : ToolWorld {
  SenderWorld() {
    Install(Companion::Kasane);
    std::filesystem::create_directories(world.temp.path() / kHorizontalFolder);
    std::filesystem::create_directories(world.temp.path() / kVerticalFolder);
    const QStringList sender{"100-0001", "東京都1,2", "", " 山田 太郎 ", "", "営業部"};
    for (size_t k = 0; k < 6; ++k) session.SetSender(k, sender[static_cast<int>(k)]);
    senderSwitch->setGeometry(0, 0, 100, 20);
    lastField->setGeometry(20, 200, 150, 20);
    for (int k = 0; k < 2; ++k) CommandS[k]->setGeometry(300 + 30 * k, 30, 25, 25);
    PictureS->resize(200, 150);
  }
  std::string Stored(const std::filesystem::path& folder, const char* name) const {
    return world.temp.Read(folder / std::filesystem::u8path(name));
  }

  QWidget window;
  QCheckBox* senderSwitch = new QCheckBox(QStringLiteral("■差出人 [ 横書き用 ]"), &window);
  QWidget* lastField = new QWidget(&window);
  QLabel* title = new QLabel(&window);
  std::array<QToolButton*, 2> CommandS{new QToolButton(&window), new QToolButton(&window)};
  QWidget* PictureS = new QWidget(&window);
  QLabel* LabelS = new QLabel(PictureS);
  QListWidget* FileS = new QListWidget(PictureS);
  QLineEdit* TextS = new QLineEdit(PictureS);
  std::array<QToolButton*, 2> CommandSC{new QToolButton(PictureS), new QToolButton(PictureS)};
  SavedSenders senders{world.messages, session,
                       SenderPanel{senderSwitch, lastField, title, CommandS, PictureS, LabelS,
                                   FileS, TextS, CommandSC},
                       Companions(), showCard};
};

TEST(SavedSendersOnTheSession, ThePanelNamesTheSessionsSenderAndListsItsDirectionsFolder) {
  SenderWorld run;
  run.CommandS[0]->click();
  EXPECT_FALSE(run.PictureS->isHidden());
  EXPECT_EQ(run.title->text(), QStringLiteral("　差出人[横書き用]"));
  EXPECT_EQ(run.CommandSC[0]->text(), QStringLiteral("保存"));
  EXPECT_EQ(run.TextS->text(), QStringLiteral("山田 太郎"));
  EXPECT_TRUE(run.LabelS->text().endsWith(QStringLiteral("♪Tovari_差出人横")));
  EXPECT_EQ(run.PictureS->geometry().right(), run.CommandS[0]->geometry().right());
  EXPECT_EQ(run.PictureS->geometry().bottom(), run.lastField->geometry().bottom());
  run.session.SetSender(3, QString());
  run.senders.OpenSenderPanel(0);
  EXPECT_EQ(run.TextS->text(), QStringLiteral("無題"));

  // The session's vertical writing lists the other folder.
  run.world.temp.Write(kVerticalFolder / "縦の人", "");
  run.session.SwitchDirection(kVertical);
  run.CommandS[1]->click();
  EXPECT_EQ(run.CommandSC[0]->text(), QStringLiteral("呼出"));
  EXPECT_TRUE(run.LabelS->text().endsWith(QStringLiteral("♪Tovari_差出人縦")));
  ASSERT_EQ(run.FileS->count(), 1);
  EXPECT_EQ(run.FileS->item(0)->text(), QStringLiteral("縦の人"));
  EXPECT_TRUE(run.world.messages.shown.empty());
}

// What is saved is the session's sender, and what is recalled becomes the session's sender,
// which the window is then asked to show once.
TEST(SavedSendersOnTheSession, SavingWritesTheSessionsSenderAndRecallingSetsIt) {
  SenderWorld run;
  run.senders.OpenSenderPanel(0);
  run.TextS->setText(QStringLiteral("Yamada 1"));
  run.CommandSC[0]->click();
  EXPECT_TRUE(run.PictureS->isHidden());
  EXPECT_EQ(run.Stored(kHorizontalFolder, "Yamada 1"),
            CrLfFile({"", "", "100-0001", Cp932("東京都1,2"), "", Cp932(" 山田 太郎 "), "",
                      Cp932("営業部"), "", "", "", "", ""}));
  EXPECT_EQ(run.shown, 0);

  run.world.temp.Write(kHorizontalFolder / "花子",
                       CrLfFile({"x", "x", "200-0002", Cp932("横浜市"), "", Cp932("山田 花子"), "",
                                 "", "", "", "", "", ""}));
  run.senders.OpenSenderPanel(1);
  run.TextS->setText(QStringLiteral("花子"));
  run.CommandSC[0]->click();
  EXPECT_EQ(run.Sender(0), QStringLiteral("200-0002"));
  EXPECT_EQ(run.Sender(1), QStringLiteral("横浜市"));
  EXPECT_EQ(run.Sender(3), QStringLiteral("山田 花子"));
  EXPECT_EQ(run.Sender(5), QString());
  EXPECT_EQ(run.shown, 1);

  // A name with no file leaves the sender as it was and shows nothing.
  run.world.messages.Expect(MessageAnswer::Ok);
  run.senders.OpenSenderPanel(1);
  run.TextS->setText(QStringLiteral("nobody"));
  run.CommandSC[0]->click();
  EXPECT_EQ(run.world.messages.shown.back().text, QStringLiteral("ファイルがありません"));
  EXPECT_EQ(run.Sender(0), QStringLiteral("200-0002"));
  EXPECT_EQ(run.shown, 1);
}

}  // namespace
}  // namespace pk
