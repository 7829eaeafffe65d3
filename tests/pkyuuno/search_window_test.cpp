#include "search_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/text/line_file.h"
#include "pkyuuno/postal_fixtures.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// A search as the window starts it, over the fixture lists, handing over to a caption nobody
// listens under.
struct SearchWorld {
  explicit SearchWorld(const QString& code = {}, const QString& packageFolder = {})
      : data(QString::fromStdString((temp.path() / "data").string())),
        window(messages, data,
               packageFolder.isEmpty() ? QString::fromStdString(PostalFixture("").string())
                                       : packageFolder,
               {QStringLiteral("♪Tovari[test %1]").arg(reinterpret_cast<quintptr>(this)), code}) {
    window.show();
    window.activateWindow();
    WaitUntilLoaded(window);
  }

  static void WaitUntilLoaded(const SearchWindow& window) {
    while (!window.Loaded()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  // Types as a user does: each key goes to whichever widget has the focus then.
  void Type(const QString& text) {
    for (const QChar c : text) Key(Qt::Key_unknown, QString(c));
  }
  void Press(Qt::Key key) { Key(key, {}); }
  static void Key(Qt::Key key, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &release);
  }

  std::vector<QString> Rows() const {
    std::vector<QString> rows;
    const auto* model = window.results->model();
    for (int row = 0; row < model->rowCount(); ++row)
      rows.push_back(model->index(row, 0).data().toString() + u' ' +
                     model->index(row, 1).data().toString());
    return rows;
  }

  std::optional<std::vector<Text>> Result() const {
    return ReadLines(temp.path() / "data" / "ynoC.sys");
  }

  TempFolder temp;
  QString data;
  ScriptedMessageBox messages;
  SearchWindow window;
};

TEST(SearchWindow, StartedWithACodeItListsThatCodesTownsAndEnterTakesTheOneUnderTheCursor) {
  SearchWorld world(QStringLiteral("4520961"));
  EXPECT_EQ(world.window.search->text(), QStringLiteral("4520961"));
  EXPECT_EQ(world.Rows(),
            (std::vector<QString>{QStringLiteral("452-0961 愛知県清須市春日明河原"),
                                  QStringLiteral("452-0961 愛知県清須市春日一番割"),
                                  QStringLiteral("452-0961 愛知県清須市春日壱屋敷")}));
  // The list has the focus, nothing is taken until the user says which.
  EXPECT_EQ(QApplication::focusWidget(), world.window.results);
  EXPECT_FALSE(world.Result());

  world.messages.Expect(MessageAnswer::Ok);
  bool handedOver = false;
  QObject::connect(&world.window, &SearchWindow::HandedOver, [&] { handedOver = true; });
  world.Press(Qt::Key_Down);
  world.Press(Qt::Key_Return);
  EXPECT_EQ(world.Result(), (std::vector<Text>{U"452-0961", U"愛知県清須市春日一番割"}));
  EXPECT_TRUE(handedOver);
  // Nobody listens under the caption: the user learns where the result waits.
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_TRUE(world.messages.shown.front().text.contains(QStringLiteral("Shift+F9")));
  EXPECT_FALSE(world.window.isVisible());
}

TEST(SearchWindow, TypedCodesAndAddressesListMatchesAsTheyAreTyped) {
  SearchWorld world;
  EXPECT_EQ(QApplication::focusWidget(), world.window.search);
  world.Type(QStringLiteral("92"));
  EXPECT_TRUE(world.Rows().empty());
  EXPECT_TRUE(world.window.status->text().contains(QStringLiteral("3桁")));
  world.Type(QStringLiteral("0"));
  EXPECT_EQ(world.Rows().size(), 2u);
  world.Type(QStringLiteral("-0962"));
  EXPECT_EQ(world.Rows(), std::vector<QString>{QStringLiteral("920-0962 石川県金沢市広坂")});

  // Typing on in the list goes on in the search field.
  world.Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), world.window.results);
  world.Press(Qt::Key_Backspace);
  EXPECT_EQ(QApplication::focusWidget(), world.window.search);
  EXPECT_EQ(world.window.search->text(), QStringLiteral("920-096"));
  world.Press(Qt::Key_Down);
  world.Type(QStringLiteral("3"));
  EXPECT_EQ(world.window.search->text(), QStringLiteral("920-0963"));
  world.Press(Qt::Key_Down);
  world.Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), world.window.search);

  world.window.search->clear();
  world.Type(QStringLiteral("札幌市中央区大通西"));
  EXPECT_EQ(world.Rows(),
            (std::vector<QString>{QStringLiteral("060-0042 北海道札幌市中央区大通西"),
                                  QStringLiteral("064-0820 北海道札幌市中央区大通西")}));
  EXPECT_TRUE(world.window.status->text().startsWith(QStringLiteral("2 件")));
  // Enter with several matches goes to the list rather than picking one.
  world.Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), world.window.results);
  EXPECT_FALSE(world.Result());
  world.Press(Qt::Key_Down);
  world.messages.Expect(MessageAnswer::Ok);
  world.Press(Qt::Key_Return);
  EXPECT_EQ(world.Result(), (std::vector<Text>{U"064-0820", U"北海道札幌市中央区大通西"}));

  SearchWorld business;
  business.Type(QStringLiteral("石川県庁"));
  ASSERT_EQ(business.Rows(),
            std::vector<QString>{QStringLiteral("920-8580 石川県金沢市鞍月１丁目１")});
  EXPECT_EQ(business.window.results->model()->index(0, 2).data().toString(),
            QStringLiteral("石川県庁"));
  // A single match is taken by Enter straight from the search field.
  business.messages.Expect(MessageAnswer::Ok);
  business.Press(Qt::Key_Return);
  EXPECT_EQ(business.Result(), (std::vector<Text>{U"920-8580", U"石川県金沢市鞍月１丁目１"}));

  SearchWorld none;
  none.Type(QStringLiteral("ロンドン"));
  EXPECT_TRUE(none.Rows().empty());
  EXPECT_EQ(none.window.status->text(), QStringLiteral("見つかりません"));
  none.Press(Qt::Key_Return);
  EXPECT_FALSE(none.Result());
}

TEST(SearchWindow, ACharacterTheCodePageCannotHoldIsNamedBeforeTheHandOver) {
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SearchWorld world(QStringLiteral("044-0000"));
    world.messages.Expect(answer);
    if (answer == MessageAnswer::Yes) world.messages.Expect(MessageAnswer::Ok);
    world.Press(Qt::Key_Return);
    ASSERT_FALSE(world.messages.shown.empty());
    EXPECT_TRUE(world.messages.shown.front().text.contains(QStringLiteral("俱")));
    EXPECT_EQ(world.messages.shown.front().buttons, MessageButtons::YesNo);
    if (answer == MessageAnswer::No) {
      // The search stays open and nothing is written.
      EXPECT_FALSE(world.Result());
      EXPECT_TRUE(world.window.isVisible());
    } else {
      EXPECT_EQ(world.Result(), (std::vector<Text>{U"044-0000", U"北海道虻田郡?知安町"}));
    }
    EXPECT_TRUE(world.messages.AllAnswered());
  }
}

TEST(SearchWindow, MissingDataIsNamedAndAnImportFillsTheSearch) {
  TempFolder empty;
  SearchWorld world(QStringLiteral("9200962"), QString::fromStdString(empty.path().string()));
  EXPECT_TRUE(world.Rows().empty());
  EXPECT_TRUE(world.window.status->text().contains(QStringLiteral("skkdic-extra")));
  EXPECT_TRUE(world.window.status->text().contains(
      QString::fromStdString((empty.path() / "SKK-JISYO.zipcode").string())));

  world.messages.Expect(MessageAnswer::Ok);
  world.window.Import({QString::fromStdString(PostalFixture("KEN_ALL.CSV").string()),
                       QString::fromStdString(PostalFixture("JIGYOSYO.CSV").string()),
                       QString::fromStdString(PostalFixture("SKK-JISYO.zipcode").string())});
  SearchWorld::WaitUntilLoaded(world.window);
  const QString report = world.messages.shown.back().text;
  EXPECT_TRUE(report.contains(QStringLiteral("KEN_ALL.CSV: 住所の郵便番号 7 件を取り込みました")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("JIGYOSYO.CSV: 事業所の郵便番号 2 件")));
  EXPECT_TRUE(
      report.contains(QStringLiteral("SKK-JISYO.zipcode: 日本郵便の郵便番号データではありません")));
  EXPECT_EQ(world.Rows(), std::vector<QString>{QStringLiteral("920-0962 石川県金沢市広坂")});
  EXPECT_FALSE(world.window.status->text().contains(QStringLiteral("skkdic-extra")));

  // The imported lists stay in the search's folder and are used from then on.
  ScriptedMessageBox messages;
  SearchWindow again(messages, world.data, QString::fromStdString(empty.path().string()),
                     {QStringLiteral("caller"), QStringLiteral("穴明")});
  SearchWorld::WaitUntilLoaded(again);
  EXPECT_EQ(again.results->model()->rowCount(), 1);
  EXPECT_TRUE(again.status->text().startsWith(QStringLiteral("1 件")));
}

// The data update writes its lists beside links planted at their names, to a file or to none
// yet, and never through them.
TEST(SearchWindow, AnImportReplacesLinksAtItsListsAndKeepsWhatTheyPointTo) {
  TempFolder outside;
  outside.Write("notes.txt", "notes");
  SearchWorld world;
  const auto own = std::filesystem::path(world.data.toStdString()) / "pkyuuno";
  std::filesystem::create_directories(own);
  std::filesystem::create_symlink(outside.path() / "notes.txt", own / "towns.txt");
  std::filesystem::create_symlink(outside.path() / "created", own / "offices.txt");

  world.messages.Expect(MessageAnswer::Ok);
  world.window.Import({QString::fromStdString(PostalFixture("KEN_ALL.CSV").string()),
                       QString::fromStdString(PostalFixture("JIGYOSYO.CSV").string())});
  SearchWorld::WaitUntilLoaded(world.window);
  EXPECT_EQ(outside.Read("notes.txt"), "notes");
  EXPECT_FALSE(std::filesystem::exists(outside.path() / "created"));
  for (const char* list : {"towns.txt", "offices.txt"})
    EXPECT_FALSE(std::filesystem::is_symlink(own / list)) << list;
  EXPECT_EQ(ImportedList(ReadPostalList(own / "towns.txt").bytes).size(), 7u);
  EXPECT_EQ(ImportedList(ReadPostalList(own / "offices.txt").bytes).size(), 2u);
}

// A list far larger than any is passed over unread and named above what the other lists give;
// a data update from such a file says so and changes nothing.
TEST(SearchWindow, AListTooLargeToBeOneIsNamedAndPassedOver) {
  TempFolder package;
  std::filesystem::copy_file(PostalFixture("SKK-JISYO.zipcode"),
                             package.path() / "SKK-JISYO.zipcode");
  const auto offices = package.path() / "SKK-JISYO.office.zipcode";
  std::ofstream{offices};
  std::filesystem::resize_file(offices, std::uintmax_t{3} << 30);

  SearchWorld world(QStringLiteral("9200962"), QString::fromStdString(package.path().string()));
  EXPECT_EQ(world.Rows(), std::vector<QString>{QStringLiteral("920-0962 石川県金沢市広坂")});
  EXPECT_TRUE(world.window.status->text().startsWith(
      QStringLiteral("郵便番号データが 64 MB を超えているため読みませんでした: ") +
      QString::fromStdString(offices.string())))
      << world.window.status->text().toStdString();

  world.messages.Expect(MessageAnswer::Ok);
  world.window.Import({QString::fromStdString(offices.string())});
  EXPECT_EQ(world.messages.shown.back().text,
            QStringLiteral("SKK-JISYO.office.zipcode: 64 MB を超えているため読みませんでした"));
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(world.data.toStdString()) / "pkyuuno"));
}

}  // namespace
}  // namespace pk
