#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTimer>

#include "app/form1.h"
#include "app/form_renmei.h"
#include "companions/companion_world.h"
#include "core/text/line_file.h"
#include "pkadd/book_world.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Sends the key message with the program the companions send it with, while this process's
// event loop runs the address book that takes it; the program's exit code.
int SendKey(const QString& text) {
  QProcess sender;
  sender.start(QStringLiteral(PKTOVARI_KEYMSG), {KasaneWindow::kCaption, text});
  CompanionWorld::WaitUntil([&sender] { return sender.state() == QProcess::NotRunning; });
  return sender.exitCode();
}

// The window hands its addressee back: add5r.sys and Shift+F12 ("123_1") on the address book's
// caption. The address book shows it as a new record of the current group, saved on Enter.
TEST(TakeBack, TheWindowsAddresseeArrivesAsANewRecordAndADamagedFileIsReported) {
  BookWorld book;
  const QString runtime = QString::fromStdString((book.world.temp.path() / "run").string());
  CompanionWorld::MakeRuntime(runtime);
  ScopedEnvironment runtimeEnvironment("XDG_RUNTIME_DIR", runtime);
  KasaneWindow& window = book.Open();
  ASSERT_TRUE(window.ListenForKeys());
  book.AddRecord(QStringLiteral("佐藤"), QStringLiteral("さとう"), QStringLiteral("100-0001"));
  // Typing left unsaved in the editor is saved before the addressee takes its place.
  window.Editor->Text1[3]->setFocus();
  BookWorld::Type(QStringLiteral("3階"));

  auto form = book.world.Start();
  const QStringList fields = {QStringLiteral("150-0001"),
                              QStringLiteral("東京都渋谷区神宮前1,2"),
                              QString(),
                              QString(),
                              QStringLiteral("株式会社ペルコラ"),
                              QStringLiteral("総務部")};
  for (int k = 0; k < 6; ++k) form->Text1[static_cast<size_t>(k)]->setText(fields[k]);
  form->ComboKeisyou[0]->setCurrentText(QStringLiteral("御中"));
  form->ComboKeisyou[1]->setCurrentText(QString());
  ASSERT_TRUE(form->WriteSendData());

  ASSERT_EQ(SendKey(QStringLiteral("123_1")), 0);
  EXPECT_EQ(ReadAddressRecord(book.Group(1), U"■00001")->Text1[3], U"3階");
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(window.Editor->Text1[static_cast<size_t>(k)]->text(), fields[k]) << k;
  EXPECT_EQ(window.Editor->ComboKeisyou[0]->currentText(), QStringLiteral("御中"));
  EXPECT_EQ(window.Editor->ComboKeisyou[1]->currentText(), QStringLiteral("（なし）"));
  EXPECT_TRUE(window.Editor->Title->text().startsWith(QStringLiteral("♪Tovari からの宛先")));
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 1u) << "nothing is saved before the user says so";

  window.Editor->Text1[4]->setFocus();
  BookWorld::Press(Qt::Key_Return);
  const auto saved = ReadAddressRecord(book.Group(1), U"■00002");
  ASSERT_TRUE(saved);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(QString::fromStdU32String(saved->Text1[static_cast<size_t>(k)]), fields[k]);
  EXPECT_EQ(saved->ComboKeisyou[0], U"御中");
  EXPECT_EQ(saved->ComboKeisyou[1], U"");

  // A second copy finds the caption taken and leaves the messages to the first.
  KasaneWindow second({book.world.messages, book.world.folders, book.world.processes},
                      *book.folders, BookWorld::kYear);
  EXPECT_FALSE(second.ListenForKeys());

  // A file that is no hand-back is reported; the editor and the files stay as they were.
  book.world.temp.Write(book.world.DataFolder() / "add5r.sys", std::string("\x81\xff\r\nx\r\n", 6));
  const std::string before = book.world.temp.Read(book.Group(1) / "■00002");
  book.world.messages.Expect(MessageAnswer::Ok);
  ASSERT_EQ(SendKey(QStringLiteral("123_1")), 0);
  ASSERT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_TRUE(book.world.messages.shown[0].text.startsWith(
      QStringLiteral("♪Tovari から渡された宛先を読めませんでした")));
  EXPECT_EQ(window.Editor->Text1[4]->text(), fields[4]);
  EXPECT_EQ(book.world.temp.Read(book.Group(1) / "■00002"), before);
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 2u);

  // Other keys are not for the address book.
  EXPECT_EQ(SendKey(QStringLiteral("120_1")), 0);
  EXPECT_EQ(book.world.messages.shown.size(), 1u);
}

// A family typed into the window itself: the button beside name 2 takes the further names with
// their honorifics, the card sets them, and あて先 hands them to the address book, which saves
// them as its 連名.
TEST(TakeBack, AFamilyTypedInTheWindowReachesTheCardAndTheBook) {
  BookWorld book;
  const QString runtime = QString::fromStdString((book.world.temp.path() / "run").string());
  CompanionWorld::MakeRuntime(runtime);
  ScopedEnvironment runtimeEnvironment("XDG_RUNTIME_DIR", runtime);
  QFile pkadd(book.world.folders.programFolder + QStringLiteral("/pkadd"));
  ASSERT_TRUE(pkadd.open(QIODevice::WriteOnly));
  pkadd.close();
  KasaneWindow& window = book.Open();
  ASSERT_TRUE(window.ListenForKeys());

  auto form = book.world.Start();
  form->show();
  QApplication::setActiveWindow(form.get());
  QApplication::processEvents();
  form->Text1[4]->setFocus();
  BookWorld::Type(QStringLiteral("髙橋　健"));
  BookWorld::Press(Qt::Key_Tab);
  BookWorld::Press(Qt::Key_Tab);
  BookWorld::Type(QStringLiteral("美咲"));
  BookWorld::Press(Qt::Key_Tab);
  BookWorld::Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->CommandRenmei);
  EXPECT_EQ(form->CommandRenmei->text(), QStringLiteral("連名"));
  // The dialog opens on its first name; 大翔 with くん, 結衣 with no honorific.
  bool typed = false;
  QTimer::singleShot(0, form.get(), [&typed] {
    auto* dialog = qobject_cast<FormRenmei*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (!QTest::qWaitFor(
            [dialog] { return QApplication::focusWidget() == dialog->TextRenmei[0]; })) {
      ADD_FAILURE() << "the dialog opens with the focus on "
                    << QApplication::focusWidget()->metaObject()->className();
      dialog->reject();
      return;
    }
    BookWorld::Type(QStringLiteral("大翔"));
    BookWorld::Press(Qt::Key_Tab);
    BookWorld::Press(Qt::Key_A, Qt::ControlModifier);
    BookWorld::Type(QStringLiteral("くん"));
    BookWorld::Press(Qt::Key_Tab);
    BookWorld::Type(QStringLiteral("結衣"));
    BookWorld::Press(Qt::Key_Tab);
    BookWorld::Press(Qt::Key_A, Qt::ControlModifier);
    BookWorld::Press(Qt::Key_Delete);
    BookWorld::Press(Qt::Key_Return);
    typed = true;
  });
  BookWorld::Press(Qt::Key_Space);
  ASSERT_TRUE(typed);
  const std::vector<JointName> family = {{U"大翔", U"くん"}, {U"結衣", U""}};
  EXPECT_EQ(form->session().State().entry.jointNames, family);
  EXPECT_EQ(form->CommandRenmei->text(), QStringLiteral("＋2"));
  const QString name2 = QString::fromStdU32String(form->session().measurers.LabelP1[5].Caption);
  EXPECT_TRUE(name2.contains(QStringLiteral("大翔　くん")) &&
              name2.contains(QStringLiteral("結衣")))
      << name2.toStdString();

  form->CommandOptionMouseUp(3, Qt::LeftButton, Qt::NoModifier);
  ASSERT_TRUE(PrivateRuntime::WaitUntil(
      [&] { return window.Editor->JointNames[0]->text() == QStringLiteral("大翔"); }));
  EXPECT_EQ(window.Editor->JointHonorifics[0]->currentText(), QStringLiteral("くん"));
  EXPECT_EQ(window.Editor->JointNames[1]->text(), QStringLiteral("結衣"));
  EXPECT_EQ(window.Editor->JointHonorifics[1]->currentText(), QStringLiteral("（なし）"));
  // The user turns to the address book's window; its activation may arrive after the dialog's
  // window left, so the key waits until the field holds the focus.
  QApplication::setActiveWindow(&window);
  window.Editor->Text1[4]->setFocus();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QApplication::focusWidget() == window.Editor->Text1[4]; }));
  BookWorld::Press(Qt::Key_Return);
  const auto saved = ReadAddressRecord(book.Group(1), U"■00001");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Text1[5], U"美咲");
  EXPECT_EQ(saved->jointNames, family);
  EXPECT_TRUE(book.world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
