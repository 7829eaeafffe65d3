#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <numeric>

#include "app/form1.h"
#include "core/card/file_bounds.h"
#include "core/text/line_file.h"
#include "model/print_choice.h"
#include "pkadd/book_world.h"
#include "pkadd/pdf_pages.h"
#include "platform/printer.h"
#include "test_paths.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

QString Sample(const char* name) {
  return QStringLiteral(PKTOVARI_FIXTURES "/import/") + QString::fromUtf8(name);
}

// Answers the file dialog once it is open as a user does who has gone to the file's folder: the
// file's name typed into the name field, then Enter.
void AnswerWhenOpen(const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (!dialog) {
    QTimer::singleShot(20, [path] { AnswerWhenOpen(path); });
    return;
  }
  const QFileInfo file(path);
  dialog->setDirectory(file.absolutePath());
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, file.fileName());
  QTest::keyClick(name, Qt::Key_Return);
}

// Answers the next file dialog.
void AnswerFileDialog(const QString& path) {
  QTimer::singleShot(0, [path] { AnswerWhenOpen(path); });
}

// A command of the file menu chosen with the mouse: the menu opened, then its entry clicked.
void ChooseFromMenu(KasaneWindow& window, QAction* action) {
  QAction* file = window.Menu->actions().front();
  QTest::mouseClick(window.Menu, Qt::LeftButton, {}, window.Menu->actionGeometry(file).center());
  QMenu* menu = file->menu();
  EXPECT_TRUE(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  QApplication::processEvents();
}

// The preview, active as a window manager makes a dialog that opens.
ImportDialog& Opened(KasaneWindow& window) {
  EXPECT_TRUE(window.Import);
  QApplication::setActiveWindow(window.Import);
  return *window.Import;
}

// The file's address list as the user opens it from the menu; the preview that comes up.
ImportDialog& OpenThroughTheMenu(KasaneWindow& window, const QString& path) {
  AnswerFileDialog(path);
  ChooseFromMenu(window, window.ImportAction);
  return Opened(window);
}

QStringList PreviewColumn(const ImportDialog& dialog, int column) {
  QStringList texts;
  const auto* model = dialog.Preview->model();
  for (int row = 0; row < model->rowCount(); ++row)
    texts << model->data(model->index(row, column), Qt::DisplayRole).toString();
  return texts;
}

std::vector<BookRecord> GroupRecords(const fs::path& folder) {
  std::vector<BookRecord> records;
  for (const Text& name : ListGroupFiles(folder))
    if (auto record = ReadBookRecord(folder / ToUtf8(name))) records.push_back(*record);
  return records;
}

std::vector<std::vector<Text>> GroupLines(const fs::path& folder) {
  std::vector<std::vector<Text>> lines;
  for (const BookRecord& record : GroupRecords(folder)) lines.push_back(BookRecordLines(record));
  return lines;
}

void Confirm(BookWorld& book, ImportDialog& dialog) {
  ASSERT_TRUE(dialog.ImportButton->isEnabled()) << dialog.Summary->text().toStdString();
  book.world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
  QApplication::processEvents();
  // The window is active again once the dialog is gone, as a window manager makes it.
  QApplication::setActiveWindow(book.window.get());
}

constexpr int kState = 1, kName = 2, kPostal = 5;

// はがきデザインキット's list through ファイル → 読み込み and the file dialog: the preview shows
// its encoding, its kind and its rows, and nothing is written until 読み込む.
TEST(ImportAddressList, APreviewedListIsWrittenIntoTheGroupOnlyWhenConfirmed) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  ImportDialog& dialog = OpenThroughTheMenu(window, Sample("hagaki_kit.csv"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Encoding->text(), QStringLiteral("Shift_JIS"));
  EXPECT_TRUE(dialog.Kind->text().contains(QStringLiteral("はがきデザインキット")));
  EXPECT_EQ(
      PreviewColumn(dialog, kName),
      (QStringList{QStringLiteral("山田　太郎"), QStringLiteral("金沢商事株式会社　総務部")}));
  EXPECT_EQ(PreviewColumn(dialog, kPostal),
            (QStringList{QStringLiteral("100-0013"), QStringLiteral("920-0962")}));
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());

  Confirm(book, dialog);
  const auto records = GroupRecords(book.Group(1));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].address.Text1,
            (std::array<Text, 6>{U"100-0013", U"東京都千代田区", U"霞が関1-3-2", U"郵便プラザ503",
                                 U"山田　太郎", U"花子"}));
  EXPECT_EQ(records[0].Field(BookField::Reading1), U"ヤマダ タロウ");
  EXPECT_EQ(records[1].address.ComboKeisyou[0], U"御中");
  EXPECT_EQ(window.Records->rowCount(), 2);
  EXPECT_TRUE(book.world.messages.AllAnswered());
  ASSERT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_TRUE(book.world.messages.shown[0].text.startsWith(QStringLiteral("2 件を「グループ1」")));

  // The whole import is one change: Ctrl+Z takes it back.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());

  // キャンセル writes nothing.
  ImportDialog& again = OpenThroughTheMenu(window, Sample("hagaki_kit.csv"));
  QTest::mouseClick(again.CancelButton, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());

  // After a restart Ctrl+Z says plainly that the import can no longer be taken back.
  Confirm(book, OpenThroughTheMenu(window, Sample("hagaki_kit.csv")));
  book.window.reset();
  book.Open().Table->setFocus();
  book.world.messages.Expect(MessageAnswer::Ok);
  BookWorld::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(book.world.messages.shown.back().text.contains(QStringLiteral("元に戻せません")));
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 2u);
}

// Characters code page 932 cannot hold are marked; the user takes them as "?" or leaves their
// records out. The same list again finds its duplicates, imported only when the user says so.
TEST(ImportAddressList, UnholdableCharactersAndDuplicatesAreShownAndFollowTheUsersChoice) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  window.ImportFile(Sample("unholdable.csv"));
  ASSERT_TRUE(window.Import);
  ImportDialog& dialog = Opened(window);
  const QStringList states = PreviewColumn(dialog, kState);
  ASSERT_EQ(states.size(), 3);
  EXPECT_TRUE(states[0].contains(QStringLiteral("𠮷"))) << states[0].toStdString();
  EXPECT_TRUE(states[1].contains(QStringLiteral("鷗")));
  EXPECT_TRUE(states[2].isEmpty());
  const auto* model = dialog.Preview->model();
  EXPECT_TRUE(model->data(model->index(0, kName), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model->data(model->index(2, kName), Qt::BackgroundRole).isValid());

  // Leave them out, into a new group named by the user.
  dialog.Unholdable->setFocus();
  BookWorld::Press(Qt::Key_Down);
  EXPECT_TRUE(dialog.Summary->text().startsWith(QStringLiteral("読み込む宛先：1 件")));
  dialog.Target->setFocus();
  BookWorld::Press(Qt::Key_End);
  ASSERT_TRUE(dialog.NewGroup->isEnabled());
  dialog.NewGroup->setFocus();
  dialog.NewGroup->selectAll();
  BookWorld::Type(QStringLiteral("年賀状2027"));
  Confirm(book, dialog);
  EXPECT_EQ(window.GroupList->currentItem()->text(), QStringLiteral("年賀状2027"));
  const fs::path group = book.Group(window.CurrentGroup());
  ASSERT_EQ(GroupRecords(group).size(), 1u);
  EXPECT_EQ(GroupRecords(group)[0].address.Text1[4], U"髙﨑 健");

  // Again, into that group: 髙﨑 健 is a duplicate; the other two come as "?".
  window.ImportFile(Sample("unholdable.csv"));
  ImportDialog& again = Opened(window);
  EXPECT_EQ(again.TargetGroup(), window.CurrentGroup());
  EXPECT_TRUE(PreviewColumn(again, kState)[2].contains(QStringLiteral("重複")));
  EXPECT_TRUE(again.Summary->text().startsWith(QStringLiteral("読み込む宛先：2 件")));
  QTest::mouseClick(again.Duplicates, Qt::LeftButton, {},
                    QPoint(6, again.Duplicates->height() / 2));
  EXPECT_TRUE(again.Summary->text().startsWith(QStringLiteral("読み込む宛先：3 件")));
  QTest::mouseClick(again.Duplicates, Qt::LeftButton, {},
                    QPoint(6, again.Duplicates->height() / 2));
  Confirm(book, again);
  std::vector<Text> names;
  for (const BookRecord& record : GroupRecords(group)) names.push_back(record.address.Text1[4]);
  EXPECT_EQ(names, (std::vector<Text>{U"髙﨑 健", U"?田 一郎", U"森 ?外"}));
  // The record files hold code page 932: 髙 and 﨑 as their own bytes.
  const auto bytes = book.world.temp.Read(
      fs::relative(group / ToUtf8(ListGroupFiles(group)[0]), book.world.temp.path()));
  EXPECT_NE(bytes.find("\xFB\xFC\xFA\xB1"), std::string::npos);
}

// A header no program is known by: the user sets the columns once, and the next list with that
// header opens with them set.
TEST(ImportAddressList, TheColumnsSetForAnUnknownHeaderAreRemembered) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  book.world.temp.Write("list.csv",
                        "おなまえ,〒,おところ\r\n"
                        "山田太郎,1000013,東京都千代田区霞が関1-3-2 郵便プラザ503\r\n");
  const QString list = QString::fromStdString((book.world.temp.path() / "list.csv").string());
  window.ImportFile(list);
  ImportDialog& dialog = Opened(window);
  EXPECT_FALSE(dialog.ImportButton->isEnabled());
  EXPECT_TRUE(dialog.Summary->text().contains(QStringLiteral("名前の列と住所の列")));
  // Each column's list chosen by keyboard, as a user picks an entry by its first characters.
  const QString choices[] = {QStringLiteral("氏名"), QStringLiteral("郵便番号"),
                             QStringLiteral("住所（ひと続き）")};
  for (int row = 0; row < 3; ++row) {
    // A click on the cell makes its list and F4 opens it; the keys then go to the open list's
    // entries: arrows to the entry, Enter takes it.
    const QTableWidgetItem* target = dialog.Columns->item(row, 2);
    QTest::mouseClick(dialog.Columns->viewport(), Qt::LeftButton, {},
                      dialog.Columns->visualItemRect(target).center());
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(list);
    BookWorld::Press(Qt::Key_F4);
    ASSERT_TRUE(QApplication::activePopupWidget());
    for (int entry = list->findText(choices[row]) - list->currentIndex(); entry > 0; --entry)
      QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(target->text(), choices[row]);
  }
  EXPECT_EQ(PreviewColumn(dialog, kPostal), QStringList{QStringLiteral("100-0013")});
  EXPECT_EQ(PreviewColumn(dialog, 6), QStringList{QStringLiteral("東京都千代田区")});
  Confirm(book, dialog);
  ASSERT_EQ(GroupRecords(book.Group(1)).size(), 1u);

  book.world.temp.Write("list.csv",
                        "おなまえ,〒,おところ\r\n佐藤花子,0600042,北海道札幌市中央区大通西4\r\n");
  window.ImportFile(list);
  ImportDialog& next = *window.Import;
  EXPECT_EQ(next.Columns->item(0, 2)->text(), QStringLiteral("氏名"));
  EXPECT_TRUE(next.ImportButton->isEnabled());
  EXPECT_EQ(PreviewColumn(next, kName), QStringList{QStringLiteral("佐藤花子")});
}

// What is no address list gets its message, and nothing is written anywhere; a write that fails
// half-way takes back what it wrote.
TEST(ImportAddressList, MalformedFilesAndFailedWritesLeaveTheBookAsItWas) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  auto& temp = book.world.temp;
  temp.Write("binary.csv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  temp.Write("mixed.csv", "氏名,住所\r\n\x8E\x52\x93\x63,\x93\x8C\x8B\x9E\r\n");
  temp.Write("huge.csv", "");
  fs::resize_file(temp.path() / "huge.csv", std::uintmax_t{50} * 1024 * 1024);
  const struct {
    QString path;
    QString message;
  } cases[] = {
      {Sample("unclosed_quote.csv"), QStringLiteral("3 行目で始まる引用符")},
      {QString::fromStdString((temp.path() / "binary.csv").string()),
       QStringLiteral("テキストファイルではありません")},
      {QString::fromStdString((temp.path() / "mixed.csv").string()),
       QStringLiteral("文字コードの異なる行")},
      {QString::fromStdString((temp.path() / "huge.csv").string()),
       QStringLiteral("ファイルが大きすぎます")},
  };
  const auto before = fs::last_write_time(GroupListFile(book.Book()));
  for (const auto& c : cases) {
    book.world.messages.Expect(MessageAnswer::Ok);
    window.ImportFile(c.path);
    ASSERT_FALSE(book.world.messages.shown.empty());
    EXPECT_TRUE(book.world.messages.shown.back().text.contains(c.message))
        << book.world.messages.shown.back().text.toStdString();
    EXPECT_FALSE(window.Import);
  }
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());
  EXPECT_EQ(fs::last_write_time(GroupListFile(book.Book())), before);

  // The third record's name is taken by a folder: the two written before it are taken back.
  fs::create_directories(book.Group(1) / ToUtf8(U"■00003"));
  window.ImportFile(Sample("unholdable.csv"));
  book.world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(Opened(window).ImportButton, Qt::LeftButton);
  EXPECT_TRUE(book.world.messages.shown.back().text.contains(QStringLiteral("読み込む前のまま")));
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());
  EXPECT_EQ(window.GroupList->count(), 1);
  EXPECT_EQ(fs::last_write_time(GroupListFile(book.Book())), before);
}

// Lists that once lost or broke records: lines ended by CR alone read as lines; a field reading
// "[TextEnd]", control characters and a 300 KB value are fitted to the record file, the preview
// says how, and every record written reads back whole in the address book and in the window; a
// card inside a card is refused by name.
TEST(ImportAddressList, HostileFieldsAndLineEndsGiveRecordsThatReadBackWhole) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  auto& temp = book.world.temp;
  const auto path = [&temp](const char* name) {
    return QString::fromStdString((temp.path() / name).string());
  };
  temp.Write("mac.csv",
             "氏名,郵便番号,住所\r山田太郎,1000013,東京都千代田区霞が関1\r"
             "佐藤花子,0600042,北海道札幌市中央区大通西4\r鈴木一郎,9200962,石川県金沢市広坂1\r");
  ImportDialog& mac = OpenThroughTheMenu(window, path("mac.csv"));
  EXPECT_EQ(PreviewColumn(mac, kName),
            (QStringList{QStringLiteral("山田太郎"), QStringLiteral("佐藤花子"),
                         QStringLiteral("鈴木一郎")}));
  Confirm(book, mac);
  EXPECT_EQ(window.Records->rowCount(), 3);

  temp.Write("hostile.csv",
             "氏名,郵便番号,住所,会社名,連名,メモ\r\n"
             "高橋\x01\x07健\x1b\x7f,1000013,東京都千代田区霞が関2,"
             "高橋商事,[TextEnd],\r\n"
             "伊藤直子,1000013,東京都千代田区霞が関3,,," +
                 std::string(300 * 1024, 'x') + "\r\n");
  window.ImportFile(path("hostile.csv"));
  ImportDialog& dialog = Opened(window);
  const QStringList states = PreviewColumn(dialog, kState);
  ASSERT_EQ(states.size(), 2);
  EXPECT_TRUE(states[0].contains(QStringLiteral("制御文字→取り除く"))) << states[0].toStdString();
  EXPECT_TRUE(states[0].contains(QStringLiteral("「[TextEnd]」→「［TextEnd］」")));
  EXPECT_TRUE(states[1].contains(QStringLiteral("32767 文字に切り詰める")))
      << states[1].toStdString();
  Confirm(book, dialog);

  ASSERT_EQ(window.Records->rowCount(), 5);
  for (int row = 0; row < 5; ++row)
    EXPECT_NE(window.Records->data(window.Records->index(row, RecordTable::Name), Qt::DisplayRole),
              QStringLiteral("（読めない記録）"));
  const fs::path group = book.Group(1);
  const auto names = ListGroupFiles(group);
  ASSERT_EQ(names.size(), 5u);
  const auto takahashi = ReadBookRecord(group / ToUtf8(names[3]));
  ASSERT_TRUE(takahashi);
  EXPECT_EQ(takahashi->address.Text1[4], U"高橋健");
  EXPECT_EQ(takahashi->address.Text1[5], U"［TextEnd］");
  EXPECT_EQ(takahashi->Field(BookField::Company), U"高橋商事");
  const auto inWindow = ReadAddressRecord(group, names[3]);
  ASSERT_TRUE(inWindow);
  EXPECT_EQ(inWindow->ComboKeisyou, (std::array<Text, 2>{U"様", U"様"}));
  const auto ito = ReadBookRecord(group / ToUtf8(names[4]));
  ASSERT_TRUE(ito);
  EXPECT_EQ(ito->Field(BookField::Memo).size(), kFieldCharacters);
  EXPECT_LE(fs::file_size(group / ToUtf8(names[4])), kAddressBookFileCap);

  temp.Write("nested.vcf",
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎\r\n"
             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:代理人\r\nEND:VCARD\r\n"
             "ADR;TYPE=HOME:;;霞が関1;千代田区;東京都;1000013;\r\nEND:VCARD\r\n");
  book.world.messages.Expect(MessageAnswer::Ok);
  window.ImportFile(path("nested.vcf"));
  EXPECT_FALSE(window.Import);
  ASSERT_FALSE(book.world.messages.shown.empty());
  EXPECT_TRUE(book.world.messages.shown.back().text.contains(
      QStringLiteral("1 件目の vCard「山田　太郎」の中で、別の vCard が始まっています")))
      << book.world.messages.shown.back().text.toStdString();
  EXPECT_EQ(ListGroupFiles(group).size(), 5u);
}

// A vCard with a company, a home and a work address: the preview says each card goes home, where
// the company's name is left off; Space on a row sends that card to the work address with the
// company on it, and the list's own choice sends them all there.
TEST(ImportAddressList, EachCardGoesHomeOrToWorkAndCarriesTheCompanyOnlyToWork) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  const auto path = book.world.temp.path() / "work.vcf";
  std::string cards;
  for (const char* name : {"山田;太郎", "佐藤;花子"})
    cards += std::string("BEGIN:VCARD\r\nVERSION:3.0\r\nN:") + name +
             ";;;\r\nORG:大阪商事株式会社;営業部\r\n"
             "ADR;TYPE=WORK:;;梅田1-1-1;大阪市北区;大阪府;530-0001;\r\n"
             "ADR;TYPE=HOME:;;緑町2-2;千葉市稲毛区;千葉県;263-0023;\r\nEND:VCARD\r\n";
  book.world.temp.Write("work.vcf", cards);
  constexpr int kAddressKind = 10, kLine3 = 8;
  ImportDialog& dialog = OpenThroughTheMenu(window, QString::fromStdString(path.string()));
  EXPECT_EQ(PreviewColumn(dialog, kAddressKind),
            (QStringList{QStringLiteral("自宅（⇄勤務先）"), QStringLiteral("自宅（⇄勤務先）")}));
  EXPECT_EQ(PreviewColumn(dialog, kPostal), (QStringList{"263-0023", "263-0023"}));
  EXPECT_EQ(PreviewColumn(dialog, kLine3), (QStringList{QString(), QString()}));

  // Space on the second row turns that card alone.
  dialog.Preview->setFocus();
  dialog.Preview->setCurrentIndex(dialog.Preview->model()->index(1, kName));
  BookWorld::Press(Qt::Key_Space);
  EXPECT_EQ(PreviewColumn(dialog, kAddressKind),
            (QStringList{QStringLiteral("自宅（⇄勤務先）"), QStringLiteral("勤務先（⇄自宅）")}));
  EXPECT_EQ(PreviewColumn(dialog, kPostal), (QStringList{"263-0023", "530-0001"}));
  EXPECT_EQ(PreviewColumn(dialog, kLine3),
            (QStringList{QString(), QStringLiteral("大阪商事株式会社　営業部")}));
  Confirm(book, dialog);
  const auto records = GroupRecords(book.Group(1));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].address.Text1[0], U"263-0023");
  EXPECT_EQ(records[0].address.Text1[3], U"");
  EXPECT_EQ(records[1].address.Text1[0], U"530-0001");
  EXPECT_EQ(records[1].address.Text1[3], U"大阪商事株式会社　営業部");

  // Printed through the window: the company's name is on the card to work alone.
  BookWorld::TickRows(window, {0, 1});
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  auto form = book.world.Start(book.world.processes.started.front().arguments);
  form->FirstActivation();
  const QString pdf = QString::fromStdString((book.world.temp.path() / "cards.pdf").string());
  Printer printer(book.world.shaper, pdf);
  ASSERT_EQ(form->PrintBatchRun(printer, PrintChoice{}, 1, 2), Form1::BatchOutcome::Printed);
  const QStringList pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), 2);
  for (const QString& page : pages) {
    const bool home = page.contains(QStringLiteral("山田太郎"));
    EXPECT_NE(home, page.contains(QStringLiteral("佐藤花子"))) << page.toStdString();
    EXPECT_EQ(page.contains(QStringLiteral("大阪商事株式会社")), !home) << page.toStdString();
    EXPECT_TRUE(page.contains(home ? QStringLiteral("千葉") : QStringLiteral("大阪")))
        << page.toStdString();
  }

  // The list's own choice: every card to the work address.
  ImportDialog& again = OpenThroughTheMenu(window, QString::fromStdString(path.string()));
  again.AddressTaken->setFocus();
  BookWorld::Press(Qt::Key_Down);
  EXPECT_EQ(PreviewColumn(again, kPostal), (QStringList{"530-0001", "530-0001"}));
  EXPECT_EQ(PreviewColumn(again, kLine3),
            (QStringList{QStringLiteral("大阪商事株式会社　営業部"),
                         QStringLiteral("大阪商事株式会社　営業部")}));
}

// A wide list, opened through the menu and the file dialog, previews at the cost of a narrow one:
// the columns' lists are made only while one is edited, by keys on its cell. A list past the
// bounds of columns or rows gets its message instead of a preview.
TEST(ImportAddressList, WideListsPreviewAsNarrowOnesAndListsPastTheBoundsAreRefused) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  auto& temp = book.world.temp;
  const auto list = [&temp](const char* name, size_t columns, size_t rows) {
    std::string header = "氏名,住所", row = "山田太郎,東京都千代田区霞が関1";
    for (size_t i = 2; i < columns; ++i) {
      header += ",列" + std::to_string(i);
      row += ",値";
    }
    std::string bytes = header + "\r\n";
    for (size_t i = 0; i < rows; ++i) bytes += row + "\r\n";
    temp.Write(name, bytes);
    return QString::fromStdString((temp.path() / name).string());
  };
  std::vector<qsizetype> widgets;
  for (const size_t columns : {10, 1000}) {
    ImportDialog& dialog = OpenThroughTheMenu(window, list("wide.csv", columns, 1));
    EXPECT_EQ(dialog.Columns->rowCount(), static_cast<int>(columns));
    widgets.push_back(dialog.findChildren<QWidget*>().size());
    // The last column's list, reached with Ctrl+End and opened for editing with F2, is the one
    // list of the dialog; Escape puts it away and Escape again closes the dialog.
    dialog.Columns->setFocus();
    BookWorld::Press(Qt::Key_End, Qt::ControlModifier);
    BookWorld::Press(Qt::Key_F2);
    ASSERT_TRUE(qobject_cast<QComboBox*>(QApplication::focusWidget()));
    EXPECT_EQ(dialog.Columns->currentRow(), static_cast<int>(columns) - 1);
    EXPECT_EQ(dialog.Columns->findChildren<QComboBox*>().size(), 1);
    BookWorld::Press(Qt::Key_Escape);
    BookWorld::Press(Qt::Key_Escape);
    EXPECT_FALSE(window.Import);
  }
  EXPECT_EQ(widgets[0], widgets[1]);

  const struct {
    QString path;
    QString message;
  } cases[] = {
      {list("wider.csv", 1001, 1),
       QStringLiteral("1 行目の列が多すぎます（1000 列まで読み込めます）")},
      {list("long.csv", 2, 100001),
       QStringLiteral("宛先が多すぎます（100000 件まで読み込めます）")},
  };
  for (const auto& c : cases) {
    book.world.messages.Expect(MessageAnswer::Ok);
    AnswerFileDialog(c.path);
    ChooseFromMenu(window, window.ImportAction);
    EXPECT_FALSE(window.Import);
    ASSERT_FALSE(book.world.messages.shown.empty());
    EXPECT_TRUE(book.world.messages.shown.back().text.contains(c.message))
        << book.world.messages.shown.back().text.toStdString();
  }
  EXPECT_TRUE(ListGroupFiles(book.Group(1)).empty());
}

// A group written out as Google CSV and as vCard, through the menu and the save dialog, comes
// back through the import as the same records.
TEST(ExportGroup, ExportThenImportGivesTheSameRecords) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  for (const char* sample :
       {"hagaki_kit.csv", "google_new.csv", "phone_21.vcf", "contacts_30.vcf"}) {
    window.ImportFile(Sample(sample));
    Confirm(book, *window.Import);
  }
  const auto original = GroupLines(book.Group(1));
  ASSERT_EQ(original.size(), 5u);

  for (const bool vcard : {false, true}) {
    SCOPED_TRACE(vcard ? "vCard" : "CSV");
    const QString path =
        QString::fromStdString((book.world.temp.path() / (vcard ? "out.vcf" : "out.csv")).string());
    AnswerFileDialog(path);
    book.world.messages.Expect(MessageAnswer::Ok);
    ChooseFromMenu(window, vcard ? window.ExportVCardAction : window.ExportCsvAction);
    EXPECT_TRUE(book.world.messages.shown.back().text.startsWith(QStringLiteral("5 件を")));
    const std::string bytes = book.world.temp.Read(vcard ? "out.vcf" : "out.csv");
    EXPECT_TRUE(vcard ? bytes.starts_with("BEGIN:VCARD\r\nVERSION:3.0\r\n")
                      : bytes.starts_with("\xEF\xBB\xBF"
                                          "First Name,Last Name,"));

    window.GroupList->setCurrentRow(0);
    window.ImportFile(path);
    ImportDialog& dialog = Opened(window);
    EXPECT_EQ(dialog.Encoding->text(),
              vcard ? QStringLiteral("UTF-8") : QStringLiteral("UTF-8（BOM付き）"));
    // Every record is there already.
    EXPECT_TRUE(dialog.Summary->text().startsWith(QStringLiteral("読み込む宛先：0 件")));
    dialog.Target->setCurrentIndex(dialog.Target->count() - 1);
    Confirm(book, dialog);
    EXPECT_EQ(GroupLines(book.Group(window.CurrentGroup())), original);
  }
}

// The done-when road: a はがきデザインキット list, a Google list and a phone's vCard file each
// imported into a group, ticked, and printed by the window in batch mode.
TEST(ImportAddressList, EachKindOfListPrintsThroughTheWindowInBatchMode) {
  const struct {
    const char* file;
    QStringList names;
  } cases[] = {
      {"hagaki_kit.csv", {QStringLiteral("山田太郎"), QStringLiteral("金沢商事株式会社")}},
      {"google_new.csv", {QStringLiteral("青木一郎")}},
      {"phone_21.vcf", {QStringLiteral("高橋美咲")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    BookWorld book;
    KasaneWindow& window = book.Open();
    window.ImportFile(Sample(c.file));
    Confirm(book, *window.Import);
    const int count = static_cast<int>(c.names.size());
    ASSERT_EQ(window.Records->rowCount(), count);
    std::vector<int> everyRow(static_cast<size_t>(count));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    BookWorld::TickRows(window, everyRow);
    QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
    ASSERT_EQ(book.world.processes.started.size(), 1u);

    auto form = book.world.Start(book.world.processes.started.front().arguments);
    form->FirstActivation();
    EXPECT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：1/%1").arg(count));
    const QString pdf = QString::fromStdString((book.world.temp.path() / "group.pdf").string());
    Printer printer(book.world.shaper, pdf);
    EXPECT_EQ(form->PrintBatchRun(printer, PrintChoice{}, 1, count), Form1::BatchOutcome::Printed);
    const QStringList pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), count);
    for (int page = 0; page < count; ++page)
      EXPECT_TRUE(pages[page].contains(c.names[page])) << pages[page].toStdString();
  }
}

}  // namespace
}  // namespace pk
