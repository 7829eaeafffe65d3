#include <gtest/gtest.h>

#include "layout/recording_surface.h"
#include "support/batch_fixture.h"

namespace pk {
namespace {

QString Caption(const Form1& form) {
  return form.LabelF15->text();
}

TEST(HandOver, ASingleAddressFillsTheFieldsAndShowsNoBatchPanel) {
  AddressBookWorld book;
  book.WriteHandOver(
      0, 3,
      {"100-0001", "東京都#$%&港区", "a#$%&#$%&b", "", "山田太郎", "花子", "[TextEnd]", "-", ""});
  book.WriteGroup(2);
  auto form = book.Start();
  EXPECT_EQ(form->session().BatchSource, 0);
  EXPECT_EQ(form->Text1[1]->text(), QStringLiteral("東京都,港区"));
  EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("a,,b"));
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("山田太郎"));
  EXPECT_EQ(form->Text1[5]->text(), QStringLiteral("花子"));
  EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QString());
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QStringLiteral("様"));
  EXPECT_TRUE(form->PictureCom->isHidden());
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー"));
  // The group list is filled, but without a batch previous and next do nothing.
  EXPECT_EQ(form->session().GroupCount(), 2);
  form->NextRecord();
  form->PreviousRecord();
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("山田太郎"));
  EXPECT_TRUE(book.world.messages.shown.empty());
}

TEST(HandOver, AGroupShowsTheBatchPanelWithItsFirstRecordAndStepsAround) {
  AddressBookWorld book;
  book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
  book.WriteGroup(3);
  auto form = book.Start();
  RecordingSurface preview(book.world.shaper);
  form->SetPreviewRecorder(&preview);
  form->show();

  EXPECT_TRUE(form->PictureCom->isVisible());
  // The preview, the paper choices and the sender switch lie above the panel.
  const QObjectList& layers = form->Client->children();
  for (QWidget* above : {static_cast<QWidget*>(form->Picture2), form->Picture1,
                         static_cast<QWidget*>(form->CheckS[1]), form->PictureOption})
    EXPECT_GT(layers.indexOf(above), layers.indexOf(form->PictureCom));
  EXPECT_FALSE(form->PictureOption->isHidden());
  EXPECT_EQ(form->PictureOption->height(), form->Mm(46));
  EXPECT_TRUE(form->CommandOption[6]->isHidden());
  EXPECT_TRUE(form->LabelVVer[1]->isHidden());
  EXPECT_TRUE(form->CheckS[0]->isChecked());
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("名前1"));
  EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QStringLiteral("様"));
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QString());
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー：1/3"));
  const auto drawn = [&preview](const Text& name) {
    for (const DrawnText& text : preview.Drawn())
      if (text.text.find(name) != Text::npos) return true;
    return false;
  };
  EXPECT_TRUE(drawn(U"名前１"));

  // Next from the last record shows the first; previous from the first shows the last.
  const struct {
    int button;
    const char* name;
    const char* caption;
  } steps[] = {{32, "名前2", "プレビュー：2/3"},
               {32, "名前3", "プレビュー：3/3"},
               {32, "名前1", "プレビュー：1/3"},
               {31, "名前3", "プレビュー：3/3"},
               {31, "名前2", "プレビュー：2/3"}};
  for (const auto& step : steps) {
    form->CommandOptionMouseUp(step.button, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(form->Text1[4]->text(), QString::fromUtf8(step.name)) << step.caption;
    EXPECT_EQ(Caption(*form), QString::fromUtf8(step.caption));
  }
  EXPECT_TRUE(drawn(U"名前３"));
  form->SetPreviewRecorder(nullptr);
  EXPECT_TRUE(book.world.messages.shown.empty());
}

TEST(HandOver, AnEmptyGroupKeepsTheHandedOverAddress) {
  AddressBookWorld book;
  book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
  book.world.temp.Write("book/Add_Data/Gro3/memo.txt", "");
  auto form = book.Start();
  EXPECT_FALSE(form->PictureCom->isHidden());
  EXPECT_EQ(form->session().GroupCount(), 0);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("渡された人"));
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー"));
  form->NextRecord();
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("渡された人"));
}

TEST(HandOver, InAGroupOfOnePreviousAndNextReloadNothing) {
  AddressBookWorld book;
  book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
  book.WriteGroup(1);
  auto form = book.Start();
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー：1/1"));
  form->Text1[4]->setText(QStringLiteral("書き換え"));
  form->NextRecord();
  form->PreviousRecord();
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("書き換え"));
  EXPECT_EQ(form->session().CurrentRecord(), 0);
}

TEST(HandOver, TheNameListDrivesTheOrderAndTheGroupListGivesTheTotal) {
  AddressBookWorld book;
  book.WriteHandOver(2, 3, AddressBookWorld::Record("渡された人"));
  book.WriteGroup(3);
  book.world.temp.Write("book/Add_Data/■secret", Cp932("x\r\n\r\n\r\n\r\n秘密\r\n"));
  book.WriteData("pkAddNList.sys", {"■3", "../■secret", "■1", "■2"});
  auto form = book.Start();
  ASSERT_EQ(form->session().ListNarabi.size(), 3);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("名前3"));
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー：1/3"));
  // A name that leaves the group folder reads nothing and shows no one.
  form->NextRecord();
  EXPECT_EQ(form->Text1[4]->text(), QString());
  EXPECT_EQ(form->Text1[0]->text(), QString());
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー：2/3"));
  form->NextRecord();
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("名前1"));
  EXPECT_EQ(Caption(*form), QStringLiteral("プレビュー：3/3"));
}

TEST(HandOver, AnotherSourceIsABatchWithAnEmptyNameList) {
  AddressBookWorld book;
  book.WriteHandOver(7, 3, AddressBookWorld::Record("渡された人"));
  book.WriteGroup(2);
  book.WriteData("pkAddNList.sys", {"■2", "■1"});
  auto form = book.Start();
  EXPECT_EQ(form->session().BatchSource, 7);
  EXPECT_FALSE(form->PictureCom->isHidden());
  EXPECT_EQ(form->session().ListNarabi.size(), 0);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("渡された人"));
  form->NextRecord();
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("渡された人"));
}

TEST(HandOver, AnotherVersionOfTheAddressBookEndsTheProgramAtOnce) {
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    TestWorld world;
    world.temp.Write("appdata/pktovari28/add5.sys", "1\r\n3\r\n");
    auto form = world.Start();
    bool ended = false;
    form->EndAtOnce = [&ended] { ended = true; };
    world.messages.Expect(answer);
    form->ReceiveHandOver();
    EXPECT_TRUE(ended);
    ASSERT_EQ(world.messages.shown.size(), 1u);
    const Message& shown = world.messages.shown.front();
    EXPECT_EQ(shown.text, QStringLiteral("♪Kasaneのバージョンが違います\r\n♪Kasane Ver28 を"
                                         "インストールする必要があります\r\nPelkora♪ホームページ"
                                         "へアクセスしますか？"));
    EXPECT_EQ(shown.title, QStringLiteral("Pelkora♪"));
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
    EXPECT_EQ(world.processes.opened.size(), answer == MessageAnswer::Yes ? 1 : 0);
    // Nothing of the hand-over was taken.
    EXPECT_EQ(form->session().BatchSource, 0);
    EXPECT_TRUE(form->PictureCom->isHidden());
  }
}

}  // namespace
}  // namespace pk
