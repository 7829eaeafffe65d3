#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "app/form1.h"
#include "core/text/line_file.h"
#include "model/print_choice.h"
#include "model/qt_text.h"
#include "pkadd/book_world.h"
#include "pkadd/pdf_pages.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "print/form_prt.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

const QString kPdfQueue = QStringLiteral("pktovari-pdf");
const QString kSpool = QStringLiteral("/var/spool/cups-pdf/pktovari");

QStringList SpooledJobs() {
  return QDir(kSpool).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Five records typed in, in an order that is neither the table's nor the print's.
void FillFive(BookWorld& book) {
  const struct {
    const char* name;
    const char* reading;
  } people[] = {{"渡辺一郎", "わたなべいちろう"},
                {"秋山花子", "あきやまはなこ"},
                {"山本次郎", "やまもとじろう"},
                {"伊藤三郎", "いとうさぶろう"},
                {"佐藤四郎", "さとうしろう"}};
  for (const auto& person : people)
    book.AddRecord(QString::fromUtf8(person.name), QString::fromUtf8(person.reading),
                   QStringLiteral("100-0001"));
}

// The print dialog offers the system's PDF queue alone, with the papers it really has.
void OfferThePdfQueue(BookWorld& book, SystemPrinters& system) {
  book.world.printers.names = {kPdfQueue};
  book.world.printers.defaultName = kPdfQueue;
  book.world.printers.papers[kPdfQueue] = system.Papers(kPdfQueue);
}

// The address book prints three ticked records of five: the window it starts opens in batch
// mode on the first, steps through the three in the table's order and prints three pages.
TEST(PrintFromTheAddressBook, TheWindowItStartsShowsAndPrintsTheTickedRecordsInTableOrder) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  FillFive(book);
  // Table order: 秋山, 伊藤, 佐藤, 山本, 渡辺; ticked with Space: the first, third and fifth.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  for (int row = 0; row < 5; ++row) {
    if (row % 2 == 0) BookWorld::Press(Qt::Key_Space);
    BookWorld::Press(Qt::Key_Down);
  }
  const QStringList expected = {QStringLiteral("秋山花子"), QStringLiteral("佐藤四郎"),
                                QStringLiteral("渡辺一郎")};
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  const auto& launch = book.world.processes.started.front();
  EXPECT_EQ(launch.program, book.world.folders.programFolder + QStringLiteral("/pktovari"));
  EXPECT_EQ(launch.arguments, QStringList{QStringLiteral("pkapp5")});
  // The group's own records are untouched.
  EXPECT_EQ(ListGroupFiles(book.Group(1)).size(), 5u);

  auto form = book.world.Start(launch.arguments);
  form->FirstActivation();
  EXPECT_EQ(form->session().BatchSource, 2);
  EXPECT_FALSE(form->PictureCom->isHidden());
  EXPECT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：1/3"));
  QStringList stepped;
  for (int step = 0; step < 4; ++step) {
    stepped << form->Text1[4]->text();
    form->CommandOptionMouseUp(32, Qt::LeftButton, Qt::NoModifier);
  }
  EXPECT_EQ(stepped, expected + QStringList{expected.front()});

  const QString pdf = QString::fromStdString((book.world.temp.path() / "group.pdf").string());
  Printer printer(book.world.shaper, pdf);
  EXPECT_EQ(form->PrintBatchRun(printer, PrintChoice{}, 1, 3), Form1::BatchOutcome::Printed);
  EXPECT_EQ(printer.PageCount(), 3);
  const QStringList pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), 3);
  for (int page = 0; page < 3; ++page)
    EXPECT_TRUE(pages[page].contains(expected[page])) << pages[page].toStdString();
  EXPECT_TRUE(book.world.messages.shown.empty());

  // Through the batch panel's print button, the dialog and the CUPS queue into one PDF of three
  // pages.
  SystemPrinters system;
  if (!system.Names().contains(kPdfQueue))
    GTEST_SKIP() << "the CUPS queue " << kPdfQueue.toStdString() << " is not there";
  OfferThePdfQueue(book, system);
  const QStringList before = SpooledJobs();
  QTimer::singleShot(50, form.get(), [&form] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&form->PrintDialog(), &press);
  });
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  // Other tests print through the same queue meanwhile: the job is the new one that holds the
  // three names, which the PDF printer writes a while after the queue took it.
  const auto printed = [&] {
    for (const QString& job : SpooledJobs()) {
      if (before.contains(job)) continue;
      const QStringList pages = PageTexts(kSpool + u'/' + job);
      if (pages.size() == 3 && pages[0].contains(expected[0]) && pages[1].contains(expected[1]) &&
          pages[2].contains(expected[2]))
        return true;
    }
    return false;
  };
  QElapsedTimer waited;
  waited.start();
  bool found = false;
  while (!(found = printed()) && waited.elapsed() < 60000) QThread::msleep(300);
  EXPECT_TRUE(found) << "no new job of three pages with the ticked names in the table's order";
}

// With every record of the group ticked, the group itself goes over, stepped in the table's order.
TEST(PrintFromTheAddressBook, AWhollyTickedGroupGoesAsItStandsInTheTablesOrder) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  FillFive(book);
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  for (int row = 0; row < 5; ++row) {
    BookWorld::Press(Qt::Key_Space);
    BookWorld::Press(Qt::Key_Down);
  }
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  EXPECT_FALSE(fs::exists(book.Group(0)));

  auto form = book.world.Start(book.world.processes.started.front().arguments);
  EXPECT_EQ(form->session().FileGPath.toStdString(), book.Group(1).string());
  EXPECT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：1/5"));
  QStringList stepped;
  for (int step = 0; step < 5; ++step) {
    stepped << form->Text1[4]->text();
    form->NextRecord();
  }
  EXPECT_EQ(stepped, (QStringList{QStringLiteral("秋山花子"), QStringLiteral("伊藤三郎"),
                                  QStringLiteral("佐藤四郎"), QStringLiteral("山本次郎"),
                                  QStringLiteral("渡辺一郎")}));
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// With the window open, the address book hands it each later print instead of starting another
// copy: a second batch replaces the first in the same window, and a single record after it takes
// the window out of batch mode.
TEST(PrintFromTheAddressBook, TheOpenWindowTakesEachLaterPrint) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  FillFive(book);
  // Table order: 秋山, 伊藤, 佐藤, 山本, 渡辺.
  BookWorld::TickRows(window, {0, 1});
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  auto form = book.world.Start(book.world.processes.started.front().arguments);
  form->FirstActivation();
  ASSERT_EQ(form->Text1[4]->text(), QStringLiteral("秋山花子"));
  ASSERT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：1/2"));

  QApplication::setActiveWindow(&window);
  BookWorld::TickRows(window, {2, 3, 4});
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  EXPECT_TRUE(PrivateRuntime::WaitUntil([&] {
    return form->LabelF15->text() == QStringLiteral("プレビュー：1/3");
  })) << form->LabelF15->text().toStdString();
  EXPECT_EQ(book.world.processes.started.size(), 1u) << "a second window was started";
  QStringList stepped;
  for (int step = 0; step < 3; ++step) {
    stepped << form->Text1[4]->text();
    form->NextRecord();
  }
  EXPECT_EQ(stepped, (QStringList{QStringLiteral("佐藤四郎"), QStringLiteral("山本次郎"),
                                  QStringLiteral("渡辺一郎")}));
  EXPECT_FALSE(form->PictureCom->isHidden());

  // 一件印刷 of the record the table shows.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  QTest::mouseClick(window.PrintSingle, Qt::LeftButton);
  EXPECT_TRUE(PrivateRuntime::WaitUntil([&] { return form->PictureCom->isHidden(); }));
  EXPECT_EQ(form->session().BatchSource, 0);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("秋山花子"));
  EXPECT_EQ(book.world.processes.started.size(), 1u);
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// A family typed into the address book, the third member in 連名2 with an honorific of its own,
// goes to the window with 一件印刷: the button beside name 2 counts the further name, the card sets
// it under name 2, and the window keeps it across a restart beside tovari.ini.
TEST(PrintFromTheAddressBook, AFamilyTypedInTheBookReachesTheCardAndStays) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  QTest::mouseClick(window.RecordNew, Qt::LeftButton);
  BookWorld::Type(QStringLiteral("髙橋　健"));
  window.Editor->Text1[5]->setFocus();
  BookWorld::Type(QStringLiteral("美咲"));
  window.Editor->JointNames[0]->setFocus();
  BookWorld::Type(QStringLiteral("大翔"));
  window.Editor->JointHonorifics[0]->setFocus();
  BookWorld::Press(Qt::Key_A, Qt::ControlModifier);
  BookWorld::Type(QStringLiteral("くん"));
  window.Editor->Text1[0]->setFocus();
  BookWorld::Type(QStringLiteral("810-0001"));
  window.Editor->Text1[1]->setFocus();
  BookWorld::Type(QStringLiteral("福岡市中央区天神2-14-8"));
  BookWorld::Press(Qt::Key_Return);

  QTest::mouseClick(window.PrintSingle, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  const std::vector<JointName> family = {{U"大翔", U"くん"}};
  auto form = book.world.Start(book.world.processes.started.front().arguments);
  form->FirstActivation();
  EXPECT_EQ(form->Text1[5]->text(), QStringLiteral("美咲"));
  EXPECT_EQ(form->session().State().entry.jointNames, family);
  EXPECT_FALSE(form->CommandRenmei->isHidden());
  EXPECT_EQ(form->CommandRenmei->text(), QStringLiteral("＋1"));
  EXPECT_TRUE(form->CommandRenmei->toolTip().contains(QStringLiteral("大翔 くん")));
  EXPECT_TRUE(ToQString(form->session().measurers.LabelP1[5].Caption)
                  .contains(QStringLiteral("大翔　くん")))
      << ToUtf8(form->session().measurers.LabelP1[5].Caption);

  form->Shutdown();
  form.reset();
  auto again = book.world.Start({});
  again->FirstActivation();
  EXPECT_EQ(again->Text1[5]->text(), QStringLiteral("美咲"));
  EXPECT_EQ(again->session().State().entry.jointNames, family);
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// A record in mourning this season is ticked with two others: 宛名印刷 leaves it out with one
// message naming it and hands the other two over; ticked again after the message, it prints.
TEST(PrintFromTheAddressBook, ARecordInMourningIsLeftOutUntilTickedAgain) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  FillFive(book);
  // Table order: 秋山, 伊藤, 佐藤, 山本, 渡辺; 伊藤 is in mourning this season.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  BookWorld::Press(Qt::Key_Down);
  window.Editor->Status->setFocus();
  window.Editor->Status->setCurrentText(QStringLiteral("喪中"));
  QTest::mouseClick(window.RecordSave, Qt::LeftButton);
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  for (int row = 0; row < 3; ++row) {
    BookWorld::Press(Qt::Key_Space);
    BookWorld::Press(Qt::Key_Down);
  }
  book.world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.messages.shown.size(), 1u);
  const QString told = book.world.messages.shown.front().text;
  EXPECT_TRUE(told.contains(QStringLiteral("伊藤三郎"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("2027年"))) << told.toStdString();
  ASSERT_EQ(book.world.processes.started.size(), 1u);
  const auto names = [&book] {
    auto form = book.world.Start(book.world.processes.started.back().arguments);
    QStringList stepped;
    for (int step = 0; step < form->session().GroupCount(); ++step) {
      stepped << form->Text1[4]->text();
      form->NextRecord();
    }
    return stepped;
  };
  EXPECT_EQ(names(), (QStringList{QStringLiteral("秋山花子"), QStringLiteral("佐藤四郎")}));

  // Ticked again: all three go, with no further word.
  window.Table->setFocus();
  BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
  BookWorld::Press(Qt::Key_Down);
  BookWorld::Press(Qt::Key_Space);
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  EXPECT_EQ(book.world.messages.shown.size(), 1u);
  ASSERT_EQ(book.world.processes.started.size(), 2u);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("秋山花子"), QStringLiteral("伊藤三郎"),
                                  QStringLiteral("佐藤四郎")}));
}

// The table shows the records of one status of the season: those received but not yet answered
// are the replies still to write.
TEST(KasaneStatus, TheTableFiltersByTheSeasonsStatus) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  FillFive(book);
  // Table order: 秋山, 伊藤, 佐藤, 山本, 渡辺.
  const std::pair<int, const char*> statuses[] = {
      {0, "受取済"}, {1, "送受済"}, {2, "送付済"}, {3, "喪中"}};
  for (const auto& [row, status] : statuses) {
    window.Table->setFocus();
    BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
    for (int down = 0; down < row; ++down) BookWorld::Press(Qt::Key_Down);
    window.Editor->Status->setCurrentText(QString::fromUtf8(status));
    QTest::mouseClick(window.RecordSave, Qt::LeftButton);
  }
  const struct {
    const char* filter;
    QStringList names;
  } cases[] = {
      {"受け取ったが未送付", {QStringLiteral("秋山花子")}},
      {"受取済", {QStringLiteral("秋山花子"), QStringLiteral("伊藤三郎")}},
      {"送付済", {QStringLiteral("伊藤三郎"), QStringLiteral("佐藤四郎")}},
      {"未送付", {QStringLiteral("秋山花子"), QStringLiteral("渡辺一郎")}},
      {"喪中", {QStringLiteral("山本次郎")}},
      {"送付しない", {}},
  };
  for (const auto& c : cases) {
    window.StatusShown->setCurrentText(QString::fromUtf8(c.filter));
    QStringList shown;
    for (int row = 0; row < window.Records->rowCount(); ++row)
      shown << window.Records->index(row, RecordTable::Name).data().toString();
    EXPECT_EQ(shown, c.names) << c.filter;
  }
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// Once the window has printed the batch the address book handed over, the address book offers to
// mark the printed records sent this season; one that had sent us a card becomes 送受済, one sent
// already is counted as printed but named apart, and the records not printed keep their status.
TEST(PrintFromTheAddressBook, APrintedBatchIsMarkedSentOnTheUsersWord) {
  SystemPrinters system;
  if (!system.Names().contains(kPdfQueue))
    GTEST_SKIP() << "the CUPS queue " << kPdfQueue.toStdString() << " is not there";
  BookWorld book;
  KasaneWindow& window = book.Open();
  ASSERT_TRUE(window.ListenForKeys());
  FillFive(book);
  // Table order: 秋山, 伊藤, 佐藤, 山本, 渡辺; 伊藤 has sent us a card already, 山本 has had ours.
  for (const auto& [row, status] : {std::pair{1, "受取済"}, std::pair{3, "送付済"}}) {
    window.Table->setFocus();
    BookWorld::Press(Qt::Key_Home, Qt::ControlModifier);
    for (int down = 0; down < row; ++down) BookWorld::Press(Qt::Key_Down);
    window.Editor->Status->setCurrentText(QString::fromUtf8(status));
    QTest::mouseClick(window.RecordSave, Qt::LeftButton);
  }
  BookWorld::TickRows(window, {1, 2, 3});
  QTest::mouseClick(window.PrintTicked, Qt::LeftButton);
  ASSERT_EQ(book.world.processes.started.size(), 1u);

  auto form = book.world.Start(book.world.processes.started.front().arguments);
  form->FirstActivation();
  OfferThePdfQueue(book, system);
  QTimer::singleShot(50, form.get(), [&form] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&form->PrintDialog(), &press);
  });
  book.world.messages.Expect(MessageAnswer::Yes);
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  ASSERT_TRUE(PrivateRuntime::WaitUntil([&] { return !book.world.messages.shown.empty(); }));
  const QString offer = book.world.messages.shown.front().text;
  EXPECT_TRUE(offer.startsWith(QStringLiteral("♪Tovari で 3 件の宛先を印刷しました。")))
      << offer.toStdString();
  EXPECT_TRUE(offer.contains(QStringLiteral("1 件はすでに送付済です。残りの 2 件の2027年")))
      << offer.toStdString();
  QStringList statuses;
  for (int row = 0; row < window.Records->rowCount(); ++row)
    statuses << window.Records->index(row, RecordTable::Status).data().toString();
  EXPECT_EQ(statuses, (QStringList{QString(), QStringLiteral("送受済"), QStringLiteral("送付済"),
                                   QStringLiteral("送付済"), QString()}));
  EXPECT_EQ(book.world.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace pk
