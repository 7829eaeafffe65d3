#include <gtest/gtest.h>

#include "pkadd/book_world.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Damaged and foreign files in a group folder: the address book shows what it can read, marks
// the "■" files it cannot, and no action of the user writes over or deletes any of them.
TEST(DamagedFiles, AreShownAsUnreadableAndNeverWrittenOver) {
  BookWorld book;
  book.Open();
  const fs::path group = book.Group(1);
  const std::string good =
      Cp932("100-0001\r\n東京都\r\n\r\n\r\n佐藤\r\n\r\n[TextEnd]\r\n\r\n-\r\n");
  const std::map<std::string, std::string> files = {
      {"■good", good},
      {"■badbytes", "100\r\n\x81\xff\xfe\r\n\r\n\r\n\r\n\r\n[TextEnd]\r\n"},
      {"■foreign", "just a note, no record\r\n"},
      {"■huge", std::string(size_t{300} * 1024, 'x')},
      {"memo.txt", "not a record"},
      {"■dir/inside", "x"},
  };
  for (const auto& [name, bytes] : files) book.world.temp.Write(group / name, bytes);
  fs::create_symlink(book.world.DataFolder() / "add28L.ini", group / "■link");
  book.window.reset();
  KasaneWindow& window = book.Open();

  ASSERT_EQ(window.Records->rowCount(), 4);
  EXPECT_EQ(window.Records->data(window.Records->index(0, RecordTable::Name), Qt::DisplayRole),
            QStringLiteral("佐藤"));
  for (int row = 1; row < 4; ++row) {
    EXPECT_EQ(window.Records->data(window.Records->index(row, RecordTable::Name), Qt::DisplayRole),
              QStringLiteral("（読めない記録）"));
    EXPECT_FALSE(window.Records->flags(window.Records->index(row, RecordTable::Tick)) &
                 Qt::ItemIsUserCheckable);
  }

  // On an unreadable row: typing, Enter, Space, printing, and delete answered No change no file.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_FALSE(window.Editor->isEnabled());
  BookWorld::Press(Qt::Key_Space);
  EXPECT_TRUE(window.Records->TickedFiles().empty());
  BookWorld::Press(Qt::Key_Return);
  window.SaveRecord();
  book.world.messages.Expect(MessageAnswer::No);
  QTest::mouseClick(window.RecordDelete, Qt::LeftButton);
  book.world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  EXPECT_TRUE(book.world.processes.started.empty());

  // Deleting the group removes its one readable record and leaves everything else.
  QTest::mouseClick(window.GroupAdd, Qt::LeftButton);
  BookWorld::Press(Qt::Key_Return);
  window.GroupList->setCurrentRow(0);
  book.world.messages.Expect(MessageAnswer::Yes);
  QTest::mouseClick(window.GroupDelete, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(group / "■good"));
  for (const auto& [name, bytes] : files) {
    if (name == "■good") continue;
    EXPECT_EQ(book.world.temp.Read(group / name), bytes) << name;
  }
  EXPECT_TRUE(fs::is_symlink(group / "■link"));
  EXPECT_TRUE(book.world.messages.AllAnswered());
}

// A "■" file the table cannot read, such as a record over the record bound, is deleted or moved
// to another group as a file, each after a question, bytes and all.
TEST(DamagedFiles, AnUnreadableFileIsDeletedOrMovedAsAFileAfterAQuestion) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  QTest::mouseClick(window.GroupAdd, Qt::LeftButton);
  BookWorld::Press(Qt::Key_Return);
  const fs::path group = book.Group(1);
  const std::string huge = Cp932("100-0001\r\n東京都\r\n\r\n\r\n佐藤\r\n\r\nMemo=") +
                           std::string(size_t{300} * 1024, 'x') + "\r\n[TextEnd]\r\n\r\n-\r\n";
  const std::string badBytes = "100\r\n\x81\xff\xfe\r\n\r\n\r\n\r\n\r\n[TextEnd]\r\n";
  book.world.temp.Write(group / "■1", huge);
  book.world.temp.Write(group / "■2", badBytes);
  window.GroupList->setCurrentRow(1);
  window.GroupList->setCurrentRow(0);
  ASSERT_EQ(window.Records->rowCount(), 2);

  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  const Text first = window.Records->EntryAt(0).file;
  ASSERT_TRUE(window.RecordDelete->isEnabled());
  book.world.messages.Expect(MessageAnswer::Yes);
  QTest::mouseClick(window.RecordDelete, Qt::LeftButton);
  EXPECT_TRUE(book.world.messages.shown.back().text.contains(QStringLiteral("削除しますか")));
  EXPECT_FALSE(fs::exists(group / ToUtf8(first)));
  ASSERT_EQ(window.Records->rowCount(), 1);

  const Text second = window.Records->EntryAt(0).file;
  const std::string bytes = second == U"■1" ? huge : badBytes;
  ASSERT_TRUE(window.RecordMove->isEnabled());
  book.world.messages.Expect(MessageAnswer::Yes);
  QTest::mouseClick(window.RecordMove, Qt::LeftButton);
  EXPECT_TRUE(book.world.messages.shown.back().text.contains(QStringLiteral("移しますか")));
  EXPECT_EQ(window.Records->rowCount(), 0);
  EXPECT_FALSE(fs::exists(group / ToUtf8(second)));
  const auto moved = ListGroupFiles(book.Group(2));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(book.world.temp.Read(book.Group(2) / ToUtf8(moved[0])), bytes);
  EXPECT_TRUE(book.world.messages.AllAnswered());
}

}  // namespace
}  // namespace pk
