#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>

#include "app/form1.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

TEST(StartUp, WithNoSavedFilesTheWindowHoldsItsStartValues) {
  TestWorld world;
  auto form = world.Start();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("♪Tovari[Pelkora♪アプリ]"));
  EXPECT_EQ(form->LabelVVer[0]->text(), QStringLiteral("Ver. 28.00     "));
  EXPECT_EQ(form->Combo1->currentIndex(), 1);
  EXPECT_EQ(form->CheckS[1]->text(), QStringLiteral("■差出人 [ 横書き用 ]"));
  EXPECT_EQ(form->PaperIndex(), 0);
  EXPECT_EQ(form->ComboP->count(), 15);
  EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QStringLiteral("様"));
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QStringLiteral("様"));
  EXPECT_TRUE(form->Option1[1]->isChecked());
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.2f);
  EXPECT_TRUE(form->CheckS[0]->isChecked());
  EXPECT_TRUE(form->CheckS[1]->isChecked());
  EXPECT_FALSE(form->CheckS[2]->isChecked());
  EXPECT_FALSE(form->CheckYuunoPos->isChecked());
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(form->TextPt[i]->text(), QStringLiteral("0"));
    EXPECT_EQ(form->TextPs[i]->text(), QStringLiteral("0"));
  }
  EXPECT_EQ(form->LabelPName[3]->text(), QStringLiteral("長形４号封筒横"));
  EXPECT_EQ(form->ComboFont->currentText(), world.faces.DefaultFace());
  for (const QLineEdit* field : form->Text1) EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(form->ComboStm->count(), 6);
  EXPECT_FALSE(form->PreviewReady);
  EXPECT_TRUE(std::filesystem::is_directory(world.DataFolder()));
  EXPECT_EQ(form->session().AddressBookFolder, world.folders.driveRoot);
}

TEST(StartUp, TheTypefaceListHoldsOnlyFacesWithAVerticalVariant) {
  TestWorld world;
  auto form = world.Start();
  ASSERT_GT(form->ComboFont->count(), 0);
  EXPECT_EQ(form->ComboFont->findText(QStringLiteral("DejaVu Sans")), -1);
  for (int i = 1; i < form->ComboFont->count(); ++i)
    EXPECT_LE(form->ComboFont->itemText(i - 1), form->ComboFont->itemText(i));
}

TEST(StartUp, MarkerFilesSwitchTheHiddenOptionAndNameTheAddressBook) {
  TestWorld world;
  world.temp.Write("program/pktovari28/CheckYuunoPos.txt", "");
  world.temp.Write("books/.keep", "");
  world.temp.Write("drive/pkpath.txt", (world.temp.path() / "books").string() + "\r\n");
  auto form = world.Start();
  EXPECT_TRUE(form->CheckYuunoPos->isChecked());
  EXPECT_FALSE(form->CheckYuunoPos->isHidden());
  EXPECT_EQ(form->session().AddressBookFolder,
            QString::fromStdString((world.temp.path() / "books").string()) + u'/');
}

TEST(StartUp, AnAddressBookFolderThatDoesNotExistGivesTheDriveRoot) {
  TestWorld world;
  world.temp.Write("drive/pkpath.txt", "/no/such/folder\r\n");
  auto form = world.Start();
  EXPECT_EQ(form->session().AddressBookFolder, world.folders.driveRoot);
}

TEST(StartUp, BadFilesAndAMissingDataFolderStartQuietly) {
  TestWorld world;
  // Not code page 932 and only two lines: the lines it lacks keep their start values, so the
  // window stays in horizontal writing on the official postcard.
  world.temp.Write("appdata/pktovari28/tovari.ini", std::string("\xFF\xFE\x82\r\n\x00\x01\x02", 8));
  world.temp.Write("appdata/pktovari28/tovariS1.ini", "\x82 \x82");
  auto form = world.Start();
  EXPECT_EQ(form->PaperIndex(), 0);
  EXPECT_EQ(form->Combo1->currentIndex(), 1);
  // A byte the code page cannot read shows as "?", as the field will store it.
  EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("? ?"));
  EXPECT_TRUE(form->CheckS[1]->isChecked());
  EXPECT_TRUE(world.messages.shown.empty());

  TestWorld unreadable;
  // A folder where the settings file should be cannot be read: the start values stand.
  std::filesystem::create_directories(unreadable.DataFolder() / "tovari.ini");
  auto plain = unreadable.Start();
  EXPECT_EQ(plain->Combo1->currentIndex(), 1);
  EXPECT_TRUE(unreadable.messages.shown.empty());

  TestWorld blocked;
  // A file where the data folder should be: the folder cannot be created.
  blocked.temp.Write("appdata/pktovari28", "not a folder");
  auto quiet = blocked.Start();
  EXPECT_EQ(quiet->PaperIndex(), 0);
  EXPECT_EQ(quiet->Combo1->currentIndex(), 1);
  EXPECT_TRUE(blocked.messages.shown.empty());
}

TEST(StartUp, OnlyTheExactAddressBookTokenStartsTheHandOver) {
  TestWorld world;
  for (const QString& argument : {QStringLiteral("PKAPP5"), QStringLiteral("pkapp5 ")}) {
    auto form = world.Start({argument});
    EXPECT_EQ(form->session().BatchSource, 0);
    EXPECT_TRUE(form->PictureCom->isHidden());
  }
}

TEST(Shutdown, AlwaysSavesTheSettingsAndTheCurrentDirectionsProfile) {
  TestWorld world;
  {
    auto form = world.Start();
    form->Shutdown();
  }
  EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / "tovari.ini"));
  EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / "tovariS1.ini"));
  EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "tovariS0.ini"));
}

// What the desktop session does before it may end: it asks every running program to save its
// work, and may still be cancelled afterwards. Nothing reads the manager it passes along.
void RequestCommitData() {
  alignas(QSessionManager) unsigned char manager[sizeof(QSessionManager)] = {};
  ASSERT_TRUE(QMetaObject::invokeMethod(qGuiApp, "commitDataRequest", Qt::DirectConnection,
                                        QGenericArgument("QSessionManager&", manager)));
}

TEST(Shutdown, TheSessionsSaveRequestSavesAndTheProgramGoesOn) {
  TestWorld world;
  auto form = world.Start();
  form->show();
  const auto settings = world.temp.path() / "appdata/pktovari28/tovari.ini";
  for (const char* name : {"山田太郎", "佐藤花子"}) {
    form->Text1[4]->setText(QString::fromUtf8(name));
    RequestCommitData();
    ASSERT_TRUE(std::filesystem::exists(settings));
    EXPECT_EQ(CrLfLines(world.temp.Read("appdata/pktovari28/tovari.ini")).at(15),
              "%#$#$%" + Cp932(name));
    EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / "tovariS1.ini"));
    EXPECT_TRUE(form->isVisible());
  }
}

}  // namespace
}  // namespace pk
