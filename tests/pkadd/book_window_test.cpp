/*
 * Drives the address book window through BookWorld as a user would, with keys, clicks and typing,
 * and checks both what the window shows and the files it leaves in the group folders. Questions
 * are answered from answers queued on book.world.messages beforehand; an empty shown list proves
 * none was asked, and AllAnswered proves every queued answer was used. Tests that close the window
 * point XDG_CONFIG_HOME into their temp folder, so the settings saved on closing are theirs alone.
 * Undo is judged by comparing a file's lines before and after.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <functional>

#include "app/form1.h"
#include "core/text/line_file.h"
#include "pkadd/book_world.h"
#include "support/private_runtime.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// The texts of one column in the table's row order, so both sorting and filtering show up as the
// order and length of the list.
QStringList Column(const RecordTable& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.rowCount(); ++row)
    texts << table.data(table.index(row, column), Qt::DisplayRole).toString();
  return texts;
}

// A missing or unreadable file gives no lines, so a comparison fails rather than the test
// stopping.
std::vector<Text> FileLines(const fs::path& path) {
  return ReadLines(path).value_or(std::vector<Text>{});
}

TEST(BookFolders, TheFirstStartMakesWhatTheWindowNeedsAndLaterStartsKeepIt) {
  BookWorld book;
  // Start opens the main window while the address book has never run.
  auto window = book.world.Start();
  // The window's saved senders need the address book installed and started once.
  QFile::copy(book.world.folders.programFolder + QStringLiteral("/pktovari"),
              book.world.folders.programFolder + QStringLiteral("/pkadd"));
  // Before the address book has run, opening the senders asks one question; the No queued here
  // answers it and the panel stays hidden.
  book.world.messages.Expect(MessageAnswer::No);
  window->OpenSenderPanel(1);
  EXPECT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_TRUE(window->PictureS->isHidden());

  // The first opening of the book writes pkpath.txt on the drive, naming the book's folder, and
  // makes the data folder, both sender folders, add28L.ini and group 1.
  book.Open();
  const fs::path marker = book.world.temp.path() / "drive" / "pkpath.txt";
  EXPECT_EQ(FileLines(marker), std::vector<Text>{book.folders->addressBookFolder.toStdU32String()});
  EXPECT_EQ(book.Book(), book.world.DataFolder() / "Kasane/");
  for (const fs::path& made :
       {book.Book() / "Add_Data", SenderFolder(book.Book(), true), SenderFolder(book.Book(), false),
        book.world.DataFolder() / "add28L.ini", book.Group(1)})
    EXPECT_TRUE(fs::exists(made)) << made;
  ASSERT_EQ(book.window->GroupList->count(), 1);
  EXPECT_EQ(book.window->GroupList->item(0)->text(), QStringLiteral("グループ1"));

  // The window started afterwards finds the folders: 保 and 開 open the panel.
  auto started = book.world.Start();
  // A window started after the book has run finds its folder in the session and opens the senders
  // without asking, so the shown count stays at the one from before.
  started->OpenSenderPanel(0);
  EXPECT_TRUE(started->PictureS->isVisible() || !started->PictureS->isHidden());
  EXPECT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_EQ(started->session().AddressBookFolder, book.folders->addressBookFolder);

  // A sender the window saves there is listed by the address book under its direction.
  started->TextS->setText(QStringLiteral("自宅"));
  started->SaveSenderFile();
  book.window->ListSavedSenders();
  // Combo1 at index 0 saves to the first sender list and any other index to the second; the saved
  // sender must appear only in the list that matches.
  const int horizontal = started->Combo1->currentIndex() == 0 ? 0 : 1;
  ASSERT_EQ(book.window->SenderLists[horizontal]->count(), 1);
  EXPECT_EQ(book.window->SenderLists[horizontal]->item(0)->text(), QStringLiteral("自宅"));
  EXPECT_EQ(book.window->SenderLists[1 - horizontal]->count(), 0);

  // A folder that pkpath.txt names is kept; one that is gone is replaced.
  book.world.temp.Write("elsewhere/.keep", "");
  // An existing folder named by pkpath.txt is kept as named, with a trailing / added.
  const Text elsewhere = FromUtf8((book.world.temp.path() / "elsewhere").string());
  WriteLines(marker, {elsewhere});
  EXPECT_EQ(PrepareBookFolders(book.world.folders)->addressBookFolder.toStdU32String(),
            elsewhere + U"/");
  // A folder that is gone makes PrepareBookFolders fall back to the book's usual folder.
  WriteLines(marker, {U"/nowhere/at/all"});
  EXPECT_EQ(PrepareBookFolders(book.world.folders)->addressBookFolder,
            book.folders->addressBookFolder);
}

TEST(BookWindow, RecordsTypedInAreSortedByReadingOrPostalCodeAndFilteredAsTheUserTypes) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  book.AddRecord(QStringLiteral("渡辺一郎"), QStringLiteral("わたなべいちろう"),
                 QStringLiteral("100-0001"));
  book.AddRecord(QStringLiteral("青木花子"), QStringLiteral("アオキハナコ"),
                 QStringLiteral("300-0001"));
  book.AddRecord(QStringLiteral("山本次郎"), QStringLiteral("やまもとじろう"),
                 QStringLiteral("200-0001"));
  // Typing the records in raised no question, and each became one file in group 1.
  EXPECT_TRUE(book.world.messages.shown.empty());
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 3u);
  // Readings sort alike in either kana: アオキ comes before やまもと and わたなべ.
  EXPECT_EQ(Column(*window.Records, RecordTable::Name),
            (QStringList{QStringLiteral("青木花子"), QStringLiteral("山本次郎"),
                         QStringLiteral("渡辺一郎")}));
  EXPECT_EQ(window.Records->data(window.Records->index(1, RecordTable::Address), Qt::DisplayRole),
            QStringLiteral("東京都千代田区丸の内1-1"));

  window.Order->setFocus();
  // Down in the order list switches the table to postal code order.
  BookWorld::Press(Qt::Key_Down);
  EXPECT_EQ(Column(*window.Records, RecordTable::PostalCode),
            (QStringList{QStringLiteral("100-0001"), QStringLiteral("200-0001"),
                         QStringLiteral("300-0001")}));

  // The filter matches readings in either kana, names and postal codes.
  const struct {
    QString typed;
    QStringList names;
  } filters[] = {
      {QStringLiteral("あおき"), {QStringLiteral("青木花子")}},
      {QStringLiteral("ヤマ"), {QStringLiteral("山本次郎")}},
      {QStringLiteral("-0001"),
       {QStringLiteral("渡辺一郎"), QStringLiteral("山本次郎"), QStringLiteral("青木花子")}},
      {QStringLiteral("該当なし"), {}}};
  // The postal order chosen above still holds, so the -0001 matches come in the order 100, 200,
  // 300; the field is cleared before each so filters do not pile up.
  for (const auto& filter : filters) {
    window.Search->clear();
    window.Search->setFocus();
    BookWorld::Type(filter.typed);
    EXPECT_EQ(Column(*window.Records, RecordTable::Name), filter.names)
        << filter.typed.toStdString();
  }
}

TEST(BookWindow, EnterInTheTableEditsTheRecordEnterSavesItAndCtrlZTakesItBack) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  book.AddRecord(QStringLiteral("佐藤"), QStringLiteral("さとう"), QStringLiteral("100-0001"));
  book.AddRecord(QStringLiteral("鈴木"), QStringLiteral("すずき"), QStringLiteral("100-0002"));
  // The first record added is stored as ■00001.
  const fs::path sato = book.Group(1) / "■00001";
  const std::vector<Text> saved = FileLines(sato);

  window.Table->setFocus();
  // Ctrl+Home selects the first row, さとう before すずき, and the editor shows that record.
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(window.Editor->Text1[4]->text(), QStringLiteral("佐藤"));
  // Enter in the table moves the focus into the name field, the fifth address line.
  BookWorld::Press(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), window.Editor->Text1[4]);
  // Inside the field: Home, a word before the name, End, one after it.
  BookWorld::Press(Qt::Key_Home);
  BookWorld::Type(QStringLiteral("故"));
  BookWorld::Press(Qt::Key_End);
  BookWorld::Type(QStringLiteral("先生"));
  EXPECT_EQ(window.Editor->Text1[4]->text(), QStringLiteral("故佐藤先生"));
  // Ctrl+Z inside the field takes back the typing first; the file is untouched.
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(FileLines(sato), saved);
  // Enter in the field saves what the field holds after that undo, and the window's reader sees
  // the same name line.
  BookWorld::Press(Qt::Key_Return);
  const std::vector<Text> edited = FileLines(sato);
  ASSERT_GE(edited.size(), 6u);
  EXPECT_NE(edited[4], saved[4]);
  EXPECT_TRUE(edited[4].starts_with(U"故佐藤")) << ToUtf8(edited[4]);
  EXPECT_EQ(ReadAddressRecord(book.Group(1), U"■00001")->Text1[4], edited[4]);

  // With nothing typed since, Ctrl+Z takes back the save.
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  // Both the file and the field are back to what they were before the edit.
  EXPECT_EQ(FileLines(sato), saved);
  EXPECT_EQ(window.Editor->Text1[4]->text(), QStringLiteral("佐藤"));

  // Space ticks the current row; a deleted record comes back with Ctrl+Z.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Space);
  EXPECT_EQ(window.Records->TickedFiles(), std::vector<Text>{U"■00001"});
  // Deleting asks first; the Yes queued here lets it go ahead.
  book.world.messages.Expect(MessageAnswer::Yes);
  QTest::mouseClick(window.RecordDelete, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(sato));
  EXPECT_EQ(window.Records->rowCount(), 1);
  window.Table->setFocus();
  // Ctrl+Z in the table brings back the deleted file unchanged, and its row with it.
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(FileLines(sato), saved);
  EXPECT_EQ(window.Records->rowCount(), 2);
  EXPECT_TRUE(book.world.messages.AllAnswered());
}

TEST(BookWindow, GroupsAreAddedRenamedInPlaceFilledByMovesAndDeletedAfterAQuestion) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  book.AddRecord(QStringLiteral("佐藤"), QStringLiteral("さとう"), QStringLiteral("100-0001"));

  // The add button offers a name in an editor; Ctrl+A selects it so the typing replaces it, and
  // Enter accepts.
  QTest::mouseClick(window.GroupAdd, Qt::LeftButton);
  BookWorld::Press(Qt::Key_A, Qt::ControlModifier);
  BookWorld::Type(QStringLiteral("年賀状2027, 会社"));
  BookWorld::Press(Qt::Key_Return);
  ASSERT_EQ(window.GroupList->count(), 2);
  EXPECT_EQ(window.GroupList->item(1)->text(), QStringLiteral("年賀状2027, 会社"));
  // The comma in the name survives the group list file as well as the list.
  EXPECT_EQ(ParseGroupList(FileLines(GroupListFile(book.Book())))[1].name, U"年賀状2027, 会社");

  // Back in the first group, the record moves to the new one.
  window.GroupList->setCurrentRow(0);
  ASSERT_EQ(window.Records->rowCount(), 1);
  // The move target list at index 0 is the new group, and the record file lands in group 2.
  window.MoveTarget->setCurrentIndex(0);
  QTest::mouseClick(window.RecordMove, Qt::LeftButton);
  EXPECT_EQ(window.Records->rowCount(), 0);
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 0u);
  EXPECT_EQ(ListGroupFiles(book.Group(2)), std::vector<Text>{U"■00001"});

  window.GroupList->setCurrentRow(1);
  // No keeps the group; the question names the group and counts the records it holds.
  book.world.messages.Expect(MessageAnswer::No);
  QTest::mouseClick(window.GroupDelete, Qt::LeftButton);
  EXPECT_EQ(window.GroupList->count(), 2);
  EXPECT_EQ(book.world.messages.shown.back().text,
            QStringLiteral("グループ「年賀状2027, 会社」と、その宛先 1 件を削除しますか？"));
  book.world.messages.Expect(MessageAnswer::Yes);
  // Yes deletes the group together with its record file.
  QTest::mouseClick(window.GroupDelete, Qt::LeftButton);
  EXPECT_EQ(window.GroupList->count(), 1);
  EXPECT_EQ(ListGroupFiles(book.Group(2)).size(), 0u);

  window.Table->setFocus();
  // Ctrl+Z in the table brings back the group and its record.
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(window.GroupList->count(), 2);
  EXPECT_EQ(ListGroupFiles(book.Group(2)), std::vector<Text>{U"■00001"});
  EXPECT_TRUE(book.world.messages.AllAnswered());
}

// ファイル → 終了, or Ctrl+Q wherever the focus stands, closes the window as its close button does:
// the record being typed is saved on the way out.
TEST(BookWindow, CtrlQClosesTheWindowAndKeepsTheRecordBeingTyped) {
  BookWorld book;
  // Settings go to a config folder inside the temp folder, so closing the window writes nowhere
  // else.
  const ScopedEnvironment config(
      "XDG_CONFIG_HOME", QString::fromStdString((book.world.temp.path() / "config").string()));
  KasaneWindow& window = book.Open();
  const QAction* quit = window.QuitAction;
  ASSERT_TRUE(quit);
  // The quit action sits in the first menu, with X as its mnemonic and Ctrl+Q as its shortcut.
  EXPECT_TRUE(window.Menu->actions().front()->menu()->actions().contains(quit));
  EXPECT_EQ(quit->text(), QStringLiteral("終了(&X)"));
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  // 新規 leaves the focus in the name field, so the first typing is the name.
  QTest::mouseClick(window.RecordNew, Qt::LeftButton);
  BookWorld::Type(QStringLiteral("高橋健"));
  window.Editor->Text1[0]->setFocus();
  BookWorld::Type(QStringLiteral("100-0001"));
  // Ctrl+Q with the focus still in the editor closes the window, and the new record is saved as
  // one file without a question.
  BookWorld::Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window.isVisible());
  const std::vector<Text> files = ListGroupFiles(book.Group(1));
  ASSERT_EQ(files.size(), 1u);
  const auto saved = ReadAddressRecord(book.Group(1), files[0]);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Text1[4], U"高橋健");
  EXPECT_EQ(saved->Text1[0], U"100-0001");
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// The editor of an empty group is titled "新しい宛先" and takes typing: what is typed there is
// kept, by 保存 or by closing the book, as a record begun with 新規 is.
TEST(BookWindow, ANameTypedIntoTheFirstEditorOfAnEmptyGroupIsKept) {
  const struct {
    const char* way;
    // leave is how the window is left after the typing; each way gets a book of its own.
    std::function<void(KasaneWindow&)> leave;
  } ways[] = {
      {"保存", [](KasaneWindow& window) { QTest::mouseClick(window.RecordSave, Qt::LeftButton); }},
      {"Ctrl+Q", [](KasaneWindow&) { BookWorld::Press(Qt::Key_Q, Qt::ControlModifier); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    BookWorld book;
    const ScopedEnvironment config(
        "XDG_CONFIG_HOME", QString::fromStdString((book.world.temp.path() / "config").string()));
    KasaneWindow& window = book.Open();
    ASSERT_EQ(window.Records->rowCount(), 0);
    // With no records the editor is already shown; clicking its name field and typing begins a
    // record.
    QTest::mouseClick(window.Editor->Text1[4], Qt::LeftButton);
    BookWorld::Type(QStringLiteral("山田太郎"));
    way.leave(window);
    const std::vector<Text> files = ListGroupFiles(book.Group(1));
    ASSERT_EQ(files.size(), 1u);
    const auto saved = ReadAddressRecord(book.Group(1), files[0]);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Text1[4], U"山田太郎");
    EXPECT_TRUE(book.world.messages.shown.empty());
  }
}

// What the user leaves survives a restart: the group shown, each group's ticks (a group's ticks
// are its own, not those of same-named files of another group), the order and a column's width.
TEST(KasaneContinuity, TicksGroupOrderAndWidthsSurviveARestart) {
  BookWorld book;
  const ScopedEnvironment config(
      "XDG_CONFIG_HOME", QString::fromStdString((book.world.temp.path() / "config").string()));
  // A pointer, because the window is opened again below and the new one replaces it.
  KasaneWindow* window = &book.Open();
  book.AddRecord(QStringLiteral("秋山花子"), QStringLiteral("あきやまはなこ"),
                 QStringLiteral("100-0001"));
  book.AddRecord(QStringLiteral("伊藤三郎"), QStringLiteral("いとうさぶろう"),
                 QStringLiteral("100-0001"));
  book.AddRecord(QStringLiteral("佐藤四郎"), QStringLiteral("さとうしろう"),
                 QStringLiteral("100-0001"));
  window->Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  // Space ticks the first and third rows in reading order, 秋山花子 and 佐藤四郎.
  BookWorld::Press(Qt::Key_Space);
  BookWorld::Press(Qt::Key_Down);
  BookWorld::Press(Qt::Key_Down);
  BookWorld::Press(Qt::Key_Space);
  const std::vector<Text> firstTicks = window->Records->TickedFiles();
  ASSERT_EQ(firstTicks.size(), 2u);

  // Enter accepts the offered name; the new group becomes current and starts with no ticks.
  QTest::mouseClick(window->GroupAdd, Qt::LeftButton);
  BookWorld::Press(Qt::Key_Return);
  ASSERT_EQ(window->GroupList->currentRow(), 1);
  EXPECT_TRUE(window->Records->TickedFiles().empty());
  // A record in the new group can bear the same file name as a ticked one in group 1, so ticks
  // must be kept group by group.
  book.AddRecord(QStringLiteral("山本次郎"), QStringLiteral("やまもとじろう"),
                 QStringLiteral("100-0001"));
  window->Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  BookWorld::Press(Qt::Key_Space);
  const std::vector<Text> secondTicks = window->Records->TickedFiles();
  ASSERT_EQ(secondTicks.size(), 1u);
  // The order index and the width of 203 are the values that must come back after the restart.
  window->Order->setCurrentIndex(1);
  window->Table->setColumnWidth(RecordTable::Name, 203);
  // Closing saves the state; Open makes a new window that reads it back.
  window->close();

  window = &book.Open();
  EXPECT_EQ(window->GroupList->currentRow(), 1);
  EXPECT_EQ(window->Records->TickedFiles(), secondTicks);
  EXPECT_EQ(window->Order->currentIndex(), 1);
  EXPECT_EQ(window->Table->columnWidth(RecordTable::Name), 203);
  // Going back to group 1 shows its own ticks, not those of group 2.
  window->GroupList->setCurrentRow(0);
  EXPECT_EQ(window->Records->TickedFiles(), firstTicks);
  EXPECT_TRUE(book.world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
