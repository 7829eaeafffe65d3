#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "app/form1.h"
#include "link/companions.h"
#include "support/file_size_limit.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

const std::filesystem::path kHorizontal = "drive/Add_Data/♪Tovari_差出人横";
const std::filesystem::path kVertical = "drive/Add_Data/♪Tovari_差出人縦";

// The address book installed and started once: its program and both sender folders exist.
class SavedSenders : public testing::Test {
 protected:
  void SetUp() override {
    world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(),
                     "");
    std::filesystem::create_directories(world.temp.path() / kHorizontal);
    std::filesystem::create_directories(world.temp.path() / kVertical);
    form = world.Start();
    const QStringList sender{"100-0001", "東京都1,2", "", " 山田 太郎 ", "", "営業部"};
    for (int k = 0; k < 6; ++k) form->Text2[k]->setText(sender[k]);
  }

  void Save(const QString& name) {
    form->OpenSenderPanel(0);
    form->TextS->setText(name);
    form->CommandSC[0]->click();
  }

  std::string Stored(const char* name) const {
    return world.temp.Read(kHorizontal / std::filesystem::u8path(name));
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(SavedSenders, OpeningSetsTitleModeNameAndFolder) {
  form->OpenSenderPanel(0);
  EXPECT_FALSE(form->PictureS->isHidden());
  EXPECT_EQ(form->LabelVVer[4]->text(), QStringLiteral("　差出人[横書き用]"));
  EXPECT_EQ(form->CommandSC[0]->text(), QStringLiteral("保存"));
  EXPECT_EQ(form->TextS->text(), QStringLiteral("山田 太郎"));
  EXPECT_TRUE(form->LabelS->text().endsWith(QStringLiteral("♪Tovari_差出人横")));
  EXPECT_EQ(form->PictureS->geometry().right(), form->CommandS[0]->geometry().right());
  EXPECT_EQ(form->PictureS->geometry().bottom(), form->Text2[5]->geometry().bottom());
  form->TextS->setText(QStringLiteral("kept"));
  form->OpenSenderPanel(1);
  EXPECT_EQ(form->CommandSC[0]->text(), QStringLiteral("呼出"));
  EXPECT_EQ(form->TextS->text(), QStringLiteral("kept"));
  form->Text2[3]->clear();
  form->OpenSenderPanel(0);
  EXPECT_EQ(form->TextS->text(), QStringLiteral("無題"));

  // The other writing direction lists its own folder.
  world.temp.Write(kVertical / "縦の人", "");
  form->Combo1->setCurrentIndex(0);
  form->CommandS[1]->click();
  EXPECT_TRUE(form->LabelS->text().endsWith(QStringLiteral("♪Tovari_差出人縦")));
  ASSERT_EQ(form->FileS->count(), 1);
  EXPECT_EQ(form->FileS->item(0)->text(), QStringLiteral("縦の人"));
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(SavedSendersMissing, WithoutTheAddressBooksFoldersNeitherButtonOpens) {
  TestWorld world;
  world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(),
                   "");
  std::filesystem::create_directories(world.temp.path() / kHorizontal);
  auto form = world.Start();
  world.messages.Expect(MessageAnswer::No);
  world.messages.Expect(MessageAnswer::Yes);
  form->CommandS[0]->click();
  form->CommandS[1]->click();
  EXPECT_TRUE(form->PictureS->isHidden());
  ASSERT_EQ(world.messages.shown.size(), 2u);
  EXPECT_EQ(world.messages.shown.front().text,
            QStringLiteral("この機能を使用するには ♪Kasane をインストールする必要があります\r\n"
                           "インストール後に一度起動して下さい\r\n\r\n"
                           "Pelkora♪ホームページへアクセスしますか？"));
  EXPECT_EQ(world.messages.shown.front().title, QStringLiteral("[Pelkora♪アプリ]"));
  EXPECT_EQ(world.messages.shown.front().icon, MessageIcon::Information);
  EXPECT_EQ(world.processes.opened, QStringList{HomePageAddress(world.folders.programFolder)});
}

TEST_F(SavedSenders, SavesUnderTheNameTheRulesGive) {
  form->OpenSenderPanel(0);
  form->TextS->clear();
  form->CommandSC[0]->click();
  EXPECT_FALSE(form->PictureS->isHidden());

  Save(QStringLiteral("Yamada 1"));
  EXPECT_TRUE(form->PictureS->isHidden());
  EXPECT_EQ(Stored("Yamada 1"),
            CrLfFile({"", "", "100-0001", Cp932("東京都1,2"), "", Cp932(" 山田 太郎 "), "",
                      Cp932("営業部"), "", "", "", "", ""}));
  Save(QStringLiteral("a/b1"));
  EXPECT_EQ(form->TextS->text(), QStringLiteral("ａ／ｂ１"));
  EXPECT_FALSE(Stored("ａ／ｂ１").empty());
  // A name that would climb out of the folder stays inside it.
  Save(QStringLiteral(".."));
  Save(QStringLiteral("../escaped"));
  EXPECT_FALSE(Stored("．．").empty());
  EXPECT_FALSE(Stored("．．／ｅｓｃａｐｅｄ").empty());
  EXPECT_FALSE(std::filesystem::exists(world.temp.path() / "drive/Add_Data/escaped"));
  EXPECT_EQ(form->FileS->count(), 4);
  EXPECT_TRUE(world.messages.shown.empty());
}

// Names committed by the input method into the name field and saved with Enter, as a user does:
// the longest names the file system takes are saved, a longer one is refused before writing.
TEST_F(SavedSenders, ANameTooLongForTheFileSystemIsRefusedWithItsReason) {
  const auto save_typed = [&](const QString& name) {
    form->OpenSenderPanel(0);
    form->TextS->clear();
    QInputMethodEvent commit;
    commit.setCommitString(name);
    QApplication::sendEvent(form->TextS, &commit);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->TextS, &enter);
  };
  // Names of 252 and 255 bytes as the file system stores them (three bytes a kanji).
  const QString longest = QString(84, u'山') + QStringLiteral("aaa");
  for (const QString& name : {QString(84, u'山'), longest}) {
    save_typed(name);
    EXPECT_EQ(CrLfLines(world.temp.Read(kHorizontal / name.toStdString())).size(), 13u);
  }
  EXPECT_TRUE(world.messages.shown.empty());

  world.messages.Expect(MessageAnswer::Ok);
  save_typed(longest + u'a');
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown[0].text,
            QStringLiteral("ファイル名が長すぎます。\r\n短い名前にして下さい。"));
  EXPECT_EQ(world.messages.shown[0].title, QStringLiteral("保存"));
  EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(form->PictureS->isHidden());
  EXPECT_EQ(form->FileS->count(), 2);
}

TEST_F(SavedSenders, OverwritingAsksAndAFailedWriteKeepsTheOldFile) {
  world.temp.Write(kHorizontal / "old", "old\r\n");
  world.messages.Expect(MessageAnswer::No);
  Save(QStringLiteral("old"));
  EXPECT_EQ(world.messages.shown.back().text,
            QStringLiteral("old は既に存在します。上書き保存しますか？"));
  EXPECT_EQ(world.messages.shown.back().title, QStringLiteral("保存"));
  EXPECT_EQ(Stored("old"), "old\r\n");
  EXPECT_TRUE(form->PictureS->isHidden());

  world.messages.Expect(MessageAnswer::Yes);
  world.messages.Expect(MessageAnswer::Ok);
  {
    const FileSizeLimit full_disk;
    Save(QStringLiteral("old"));
  }
  EXPECT_TRUE(world.messages.shown.back().text.startsWith(
      QStringLiteral("ファイルを保存できませんでした。")));
  EXPECT_EQ(Stored("old"), "old\r\n");
  world.messages.Expect(MessageAnswer::Yes);
  Save(QStringLiteral("old"));
  EXPECT_EQ(CrLfLines(Stored("old")).size(), 13u);
}

TEST_F(SavedSenders, RecallingFillsTheSenderOrSaysWhyNot) {
  world.temp.Write(kHorizontal / "花子",
                   CrLfFile({"x", "x", "200-0002", Cp932("横浜市"), "", Cp932("山田 花子"), "", "",
                             "", "", "", "", ""}));
  world.temp.Write(kHorizontal / "short", CrLfFile({"", "", "1", "2"}));
  const auto recall = [&](const QString& name) {
    form->OpenSenderPanel(1);
    form->TextS->setText(name);
    form->CommandSC[0]->click();
    EXPECT_TRUE(form->PictureS->isHidden());
  };
  world.messages.Expect(MessageAnswer::Ok);
  recall(QStringLiteral("nobody"));
  EXPECT_EQ(world.messages.shown.back().text, QStringLiteral("ファイルがありません"));
  EXPECT_EQ(world.messages.shown.back().title, QStringLiteral("開く"));
  world.messages.Expect(MessageAnswer::Ok);
  recall(QStringLiteral("short"));
  EXPECT_TRUE(world.messages.shown.back().text.startsWith(
      QStringLiteral("差出人のファイルとして読み込めませんでした。")));
  EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("100-0001"));

  recall(QStringLiteral("花子"));
  EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("200-0002"));
  EXPECT_EQ(form->Text2[1]->text(), QStringLiteral("横浜市"));
  EXPECT_EQ(form->Text2[3]->text(), QStringLiteral("山田 花子"));
  EXPECT_EQ(form->Text2[5]->text(), QString());
  EXPECT_EQ(world.messages.shown.size(), 2u);
}

TEST_F(SavedSenders, DeletingNeedsAChosenFileAndTheUsersWord) {
  world.temp.Write(kHorizontal / "a", "a\r\n");
  world.temp.Write("drive/Add_Data/outside", "keep\r\n");
  form->OpenSenderPanel(1);
  world.messages.Expect(MessageAnswer::Ok);
  form->CommandSC[1]->click();
  EXPECT_EQ(world.messages.shown.back().text,
            QStringLiteral("削除するファイルを選択してから[削除]をクリックして下さい"));
  EXPECT_EQ(world.messages.shown.back().title, Form1::kCaption);

  form->FileS->setCurrentRow(0);
  emit form->FileS->itemClicked(form->FileS->item(0));
  EXPECT_EQ(form->TextS->text(), QStringLiteral("a"));
  world.messages.Expect(MessageAnswer::No);
  form->CommandSC[1]->click();
  EXPECT_EQ(world.messages.shown.back().text, QStringLiteral("a を削除しますか？"));
  EXPECT_EQ(world.messages.shown.back().title, QStringLiteral("削除"));
  EXPECT_EQ(Stored("a"), "a\r\n");

  // A name leading out of the folder finds nothing to delete, and no question is asked.
  form->TextS->setText(QStringLiteral("../outside"));
  form->CommandSC[1]->click();
  EXPECT_EQ(world.temp.Read("drive/Add_Data/outside"), "keep\r\n");

  form->TextS->setText(QStringLiteral("a"));
  world.messages.Expect(MessageAnswer::Yes);
  form->CommandSC[1]->click();
  EXPECT_FALSE(std::filesystem::exists(world.temp.path() / kHorizontal / "a"));
  EXPECT_EQ(form->FileS->count(), 0);
  EXPECT_FALSE(form->PictureS->isHidden());
  EXPECT_EQ(world.messages.shown.size(), 3u);
}

// A left click on the list entry that reads `name`, as the mouse gives it.
void ClickEntry(QListWidget* list, const QString& name) {
  const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  const QPointF at = list->visualItemRect(found.front()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

void PressReturn(QWidget* target) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &event);
  }
}

// Names are taken as the folder holds them, whatever a save would make of a typed one: the list
// shows every file, and a click and Enter recall it, a click and 削除 delete it.
TEST_F(SavedSenders, EveryListedFileCanBeRecalledAndDeleted) {
  const char* const names[] = {".hidden", "a;b", "山田,花子"};
  for (const char* name : names)
    world.temp.Write(kHorizontal / std::filesystem::u8path(name),
                     CrLfFile({"", "", Cp932(name), "", "", "", "", "", "", "", "", "", ""}));
  form->CommandS[1]->click();
  ASSERT_EQ(form->FileS->count(), 3);
  for (const char* name : names) {
    form->CommandS[1]->click();
    ClickEntry(form->FileS, QString::fromUtf8(name));
    PressReturn(form->TextS);
    EXPECT_EQ(form->Text2[0]->text(), QString::fromUtf8(name));
    EXPECT_TRUE(form->PictureS->isHidden());
  }
  form->CommandS[1]->click();
  for (const char* name : names) {
    ClickEntry(form->FileS, QString::fromUtf8(name));
    world.messages.Expect(MessageAnswer::Yes);
    form->CommandSC[1]->click();
    EXPECT_EQ(world.messages.shown.back().text,
              QString::fromUtf8(name) + QStringLiteral(" を削除しますか？"));
    EXPECT_FALSE(
        std::filesystem::exists(world.temp.path() / kHorizontal / std::filesystem::u8path(name)));
  }
  EXPECT_EQ(form->FileS->count(), 0);
  EXPECT_TRUE(world.messages.AllAnswered());
}

}  // namespace
}  // namespace pk
