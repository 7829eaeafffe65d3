/*
 * Drives the print dialog FormPrt against scripted services: two printers, A by default and B with
 * a postcard and A4, and a settings file in a temporary folder. Each test builds the dialog lazily
 * through Dialog(), so it can shape the printers or write the settings file first, then reset the
 * pointer to load afresh. Load picks the printer and feed, BuildFeedList fills the feed combo and
 * finds the postcard code, and ClosePrintDialog settles the copies, sets LabelBool and writes the
 * settings file. Keys are sent straight to widgets, so no window has to be shown for them.
 */
#include "print/form_prt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "support/scripted_services.h"

namespace pk {
namespace {

const PrinterPaper kA4{9, QStringLiteral("A4"), 210, 297, {}, {}};
const PrinterPaper kPostcard{43, QStringLiteral("Postcard"), 100, 148, {}, {}};

class PrintDialog : public testing::Test {
 protected:
  void SetUp() override {
    world.printers.names = {QStringLiteral("A"), QStringLiteral("B")};
    world.printers.defaultName = QStringLiteral("A");
    // A has no papers until a test gives it some, so its feed list holds only the four fixed
    // entries and its postcard code is "0".
    world.printers.papers[QStringLiteral("B")] = {kPostcard, kA4};
  }
  // Built on first use rather than in SetUp so a test can set up the world first; reset() followed
  // by Dialog() gives a new dialog that reads the settings file again.
  FormPrt& Dialog() {
    if (!dialog)
      dialog = std::make_unique<FormPrt>(world.services,
                                         QString::fromStdString(world.temp.path().string()),
                                         QStringLiteral("pktovari"));
    return *dialog;
  }
  // The settings file the dialog reads on Load and writes on every close, inside the folder the
  // dialog was given.
  void SaveSettings(std::string_view bytes) { world.temp.Write("pkprtpktovari", bytes); }
  std::string SavedSettings() const { return world.temp.Read("pkprtpktovari"); }
  QStringList FeedEntries() {
    QStringList entries;
    for (int i = 0; i < Dialog().ComboPSL->count(); ++i) entries << Dialog().ComboPSL->itemText(i);
    return entries;
  }
  // Only a press is sent, with no release; text carries the character typed, so arrow and control
  // keys pass none.
  void Press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
  }

  TestWorld world;
  std::unique_ptr<FormPrt> dialog;
};

TEST_F(PrintDialog, LoadTakesTheSavedPrinterAndFeedWhenTheyAreStillThere) {
  const struct {
    const char* file;
    QList<PrinterPaper> papersOfB;
    const char* printer;
    const char* feed;
  } cases[] = {
      {"B\r\n009 A4\r\n\r\n\r\n\r\n", {kPostcard, kA4}, "B", "009 A4"},
      {"B\r\n009 A4\r\n\r\n\r\n\r\n", {kPostcard}, "B", "000 Auto-1"},
      {"Gone\r\n009 A4\r\n\r\n\r\n\r\n", {kA4}, "A", "000 Auto-1"},
      {"B\r\n", {kA4}, "B", "000 Auto-1"},
      {"", {kA4}, "A", "000 Auto-1"},
  };
  // A saved printer and feed are kept only while that printer exists and still offers that paper:
  // a missing printer falls back to the default A, and a missing feed, or a file that stops after
  // the printer, falls back to the first entry "000 Auto-1".
  for (const auto& c : cases) {
    world.printers.papers[QStringLiteral("B")] = c.papersOfB;
    SaveSettings(c.file);
    dialog.reset();
    Dialog().Load();
    EXPECT_EQ(Dialog().ComboPrt->currentText(), QString::fromUtf8(c.printer)) << c.file;
    EXPECT_EQ(Dialog().CurrentPrinter(), QString::fromUtf8(c.printer)) << c.file;
    EXPECT_EQ(Dialog().ComboPSL->currentText(), QString::fromUtf8(c.feed)) << c.file;
  }
  // None of these fallbacks tells the user anything.
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST_F(PrintDialog, WithoutASettingsFileTheDefaultPrinterIsChosenAndLoadRunsOnce) {
  world.printers.defaultName = QStringLiteral("B");
  Dialog().Load();
  EXPECT_EQ(Dialog().ComboPrt->currentText(), QStringLiteral("B"));
  EXPECT_EQ(Dialog().FeedMode(), 0);
  EXPECT_FALSE(Dialog().Label1->text().isEmpty());

  // A different feed and a different file: a second Load must change neither, nor add the printers
  // to the combo again.
  Dialog().ComboPSL->setCurrentIndex(5);
  SaveSettings("A\r\n000 Auto-2\r\n");
  Dialog().Load();
  EXPECT_EQ(Dialog().ComboPrt->count(), 2);
  EXPECT_EQ(Dialog().ComboPrt->currentText(), QStringLiteral("B"));
  EXPECT_EQ(Dialog().FeedMode(), 5);
}

TEST_F(PrintDialog, FeedListHasTheFixedEntriesThenThePrintersPapersAndFindsThePostcard) {
  // 0.04 mm off 100 x 148, close enough to count as the postcard, and listed after the exact one,
  // so its code wins.
  const PrinterPaper nearPostcard{1001, QStringLiteral("Hagaki"), 100.04, 147.96, {}, {}};
  // 0.06 mm too wide: not taken as the postcard.
  const PrinterPaper almostPostcard{1002, QStringLiteral("Wide"), 100.06, 148, {}, {}};
  // A driver's postcard named by its key, its size rounded to points.
  const PrinterPaper namedPostcard{1003,   QStringLiteral("はがき"), 99.84,
                                   148.17, "jpn_hagaki_100x148mm",   {}};
  // The same size as the named card above but with another key: found neither by size nor by key,
  // so the code stays "0".
  const PrinterPaper unnamedCard{1004, QStringLiteral("Card"), 99.84, 148.17, "w283h420", {}};
  const QStringList fixed = {QStringLiteral("000 Auto-1"), QStringLiteral("000 Auto-2"),
                             QStringLiteral("000 Auto-3"), QStringLiteral("000 NoSetting")};
  const struct {
    QList<PrinterPaper> papers;
    QStringList entries;
    const char* postcard;
  } cases[] = {
      {{kA4, kPostcard}, {QStringLiteral("009 A4"), QStringLiteral("043 Postcard")}, "43"},
      {{kPostcard, nearPostcard},
       {QStringLiteral("043 Postcard"), QStringLiteral("1001 Hagaki")},
       "1001"},
      {{kA4, almostPostcard}, {QStringLiteral("009 A4"), QStringLiteral("1002 Wide")}, "0"},
      {{kA4, namedPostcard}, {QStringLiteral("009 A4"), QStringLiteral("1003 はがき")}, "1003"},
      {{kA4, unnamedCard}, {QStringLiteral("009 A4"), QStringLiteral("1004 Card")}, "0"},
      {{}, {}, "0"},
  };
  Dialog().Load();
  for (const auto& c : cases) {
    world.printers.papers[QStringLiteral("A")] = c.papers;
    Dialog().BuildFeedList();
    // Each entry is the code padded to three digits and the name, after the fixed four; rebuilding
    // puts the feed back on the first entry.
    EXPECT_EQ(FeedEntries(), fixed + c.entries);
    EXPECT_EQ(Dialog().FeedMode(), 0);
    EXPECT_EQ(Dialog().PostcardPaperCode(), QString::fromUtf8(c.postcard));
  }
}

TEST_F(PrintDialog, ChoosingAnotherPrinterMakesItCurrentAndResetsTheFeed) {
  Dialog().Load();
  EXPECT_EQ(Dialog().PostcardPaperCode(), QStringLiteral("0"));
  Dialog().ComboPSL->setCurrentIndex(2);
  // Switching printer rebuilds the feed list from B's papers, which drops the feed chosen on A
  // back to index 0 and finds B's postcard.
  Dialog().ComboPrt->setCurrentIndex(1);
  EXPECT_EQ(Dialog().CurrentPrinter(), QStringLiteral("B"));
  EXPECT_EQ(Dialog().FeedMode(), 0);
  EXPECT_EQ(Dialog().PostcardPaperCode(), QStringLiteral("43"));
  EXPECT_EQ(Dialog().CurrentPapers().size(), 2);
}

TEST_F(PrintDialog, ArrowButtonsStepTheCopiesAndNeverGoBelowOne) {
  const struct {
    const char* start;
    int button;
    const char* result;
  } cases[] = {
      {"1", 1, "1"}, {"5", 1, "4"}, {"999", 0, "1000"}, {"2.5", 0, "3.5"}, {"abc", 0, "1"},
  };
  // CommandC[0] adds one and CommandC[1] takes one away, keeping a fraction as 2.5 becomes 3.5;
  // text that reads as no number becomes 1, and 1 minus one stays 1.
  for (const auto& c : cases) {
    Dialog().TextPrt->setText(QString::fromUtf8(c.start));
    Dialog().CommandC[c.button]->click();
    EXPECT_EQ(Dialog().TextPrt->text(), QString::fromUtf8(c.result)) << c.start;
  }
}

TEST_F(PrintDialog, ThreeCharactersBindOnlyTyping) {
  Dialog().TextPrt->setText(QStringLiteral("999"));
  Dialog().CommandC[0]->click();
  EXPECT_EQ(Dialog().TextPrt->text(), QStringLiteral("1000"));
  // The maximum length of 3 limits only typing: the button's 1000 stands, but a typed 5 is
  // refused, and after Backspace leaves 100 a typed 7 is refused too.
  Press(Dialog().TextPrt, Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(Dialog().TextPrt->text(), QStringLiteral("1000"));
  Press(Dialog().TextPrt, Qt::Key_Backspace);
  Press(Dialog().TextPrt, Qt::Key_7, QStringLiteral("7"));
  EXPECT_EQ(Dialog().TextPrt->text(), QStringLiteral("100"));
  EXPECT_EQ(Dialog().TextPrt->maxLength(), 3);
}

// The arrow keys step the copies as a whole number; any other key acts on the text as it is, so
// an emptied box takes the digit typed.
TEST_F(PrintDialog, TheArrowKeysStepTheCopiesAndOtherKeysTypeAsUsual) {
  const struct {
    const char* start;
    int key;
    const char* typed;
    const char* result;
  } cases[] = {
      {"5", Qt::Key_Up, "", "6"},       {"5", Qt::Key_Down, "", "4"}, {"1", Qt::Key_Down, "", "1"},
      {"0", Qt::Key_Right, "", "0"},    {"-4", Qt::Key_Up, "", "1"},  {"abc", Qt::Key_Up, "", "2"},
      {"2.5", Qt::Key_Left, "", "2.5"}, {"３", Qt::Key_Up, "", "4"},  {"", Qt::Key_5, "5", "5"},
      {"1", Qt::Key_2, "2", "12"},      {"0", Qt::Key_Down, "", "1"},
  };
  // Up and Down step the value as a whole number and then keep it at least 1, so -4 up gives 1 and
  // 0 down gives 1; unreadable text counts as 1, so abc up gives 2, and the full-width ３ reads as
  // 3. Left and Right leave the text as it is.
  for (const auto& c : cases) {
    Dialog().TextPrt->setText(QString::fromUtf8(c.start));
    Press(Dialog().TextPrt, c.key, QString::fromUtf8(c.typed));
    EXPECT_EQ(Dialog().TextPrt->text(), QString::fromUtf8(c.result)) << c.start << " " << c.key;
  }
}

TEST_F(PrintDialog, ClosingSettlesTheCopies) {
  const struct {
    const char* typed;
    const char* settled;
    int copies;
  } cases[] = {
      {"３", "3", 3}, {"１２", "12", 12}, {"0", "1", 1},     {"", "1", 1},
      {"-2", "1", 1}, {"2.5", "2.5", 2},  {"3.5", "3.5", 4},
  };
  Dialog().Load();
  // Closing turns full-width digits into ASCII and empty text or anything below 1 into 1; a
  // fraction stays in the box, while Copies() rounds halves to the even number, 2.5 to 2 and 3.5
  // to 4.
  for (const auto& c : cases) {
    Dialog().TextPrt->setText(QString::fromUtf8(c.typed));
    Dialog().ClosePrintDialog(0);
    EXPECT_EQ(Dialog().TextPrt->text(), QString::fromUtf8(c.settled)) << c.typed;
    EXPECT_EQ(Dialog().Copies(), c.copies) << c.typed;
  }
}

TEST_F(PrintDialog, EveryCloseWritesTheSettingsFileInTheJapaneseCodePage) {
  world.printers.names << QStringLiteral("プリンタB");
  world.printers.papers[QStringLiteral("プリンタB")] = {kA4};
  SaveSettings(
      "\x83\x76\x83\x8a\x83\x93\x83\x5e"
      "B\r\n009 A4\r\n");
  Dialog().Load();
  // An argument of 1 leaves LabelBool at "1", and the file is written back with the printer name's
  // bytes as read, padded to five CRLF lines.
  Dialog().ClosePrintDialog(1);
  EXPECT_EQ(Dialog().LabelBool->text(), QStringLiteral("1"));
  EXPECT_EQ(SavedSettings(),
            "\x83\x76\x83\x8a\x83\x93\x83\x5e"
            "B\r\n009 A4\r\n\r\n\r\n\r\n");

  // The window's close button cancels as well and only hides the dialog.
  Dialog().ComboPrt->setCurrentIndex(0);
  // With 0 LabelBool becomes "0"; the close() below then sets it to "1" and saves printer A,
  // chosen just before, with the feed reset to Auto-1.
  Dialog().ClosePrintDialog(0);
  EXPECT_EQ(Dialog().LabelBool->text(), QStringLiteral("0"));
  Dialog().show();
  EXPECT_TRUE(Dialog().close());
  EXPECT_TRUE(Dialog().isHidden());
  EXPECT_EQ(Dialog().LabelBool->text(), QStringLiteral("1"));
  EXPECT_EQ(SavedSettings(), "A\r\n000 Auto-1\r\n\r\n\r\n\r\n");
}

TEST_F(PrintDialog, ASettingsFileThatCannotBeWrittenIsToldAndTheDialogStillCloses) {
  // A folder in the file's place: the write fails as on a full or read-only disk.
  std::filesystem::create_directories(world.temp.path() / "pkprtpktovari" / "in-the-way");
  // Load copes with the folder in the file's place; on close one message names the file, and the
  // close still gives its answer "0".
  Dialog().Load();
  world.messages.Expect(MessageAnswer::Ok);
  Dialog().ClosePrintDialog(0);
  EXPECT_TRUE(world.messages.AllAnswered());
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_TRUE(world.messages.shown[0].text.contains(QStringLiteral("pkprtpktovari")));
  EXPECT_EQ(Dialog().LabelBool->text(), QStringLiteral("0"));
}

TEST_F(PrintDialog, ShowModalAnswersWhetherToPrint) {
  const struct {
    bool copiesEnabled;
    bool start;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    Dialog().TextPrt->setEnabled(c.copiesEnabled);
    bool arrowsEnabled = !c.copiesEnabled;
    // Runs once the modal loop has started: it records whether the copy arrows follow the copies
    // box, then presses Return to print or Escape to cancel.
    QTimer::singleShot(0, &Dialog(), [&] {
      arrowsEnabled = Dialog().CommandC[0]->isEnabled() && Dialog().CommandC[1]->isEnabled();
      Press(&Dialog(), c.start ? Qt::Key_Return : Qt::Key_Escape);
      // A key that closed nothing must fail the test, not leave it waiting.
      if (Dialog().isVisible()) Dialog().ClosePrintDialog(2);
    });
    // ShowModal answers true on Return, with LabelBool "0", and false on Escape, with "1"; each
    // case leaves the dialog hidden for the next one.
    EXPECT_EQ(Dialog().ShowModal(), c.start);
    EXPECT_EQ(Dialog().LabelBool->text(), c.start ? QStringLiteral("0") : QStringLiteral("1"));
    EXPECT_EQ(arrowsEnabled, c.copiesEnabled);
    EXPECT_TRUE(Dialog().isHidden());
  }
  EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("印刷"));
}

TEST_F(PrintDialog, WithoutPrintersTheUserIsToldAndTheDialogStillCloses) {
  world.printers.names.clear();
  world.printers.defaultName.clear();
  world.messages.Expect(MessageAnswer::Ok);
  Dialog().Load();
  ASSERT_EQ(world.messages.shown.size(), 1u);
  const Message& message = world.messages.shown.front();
  EXPECT_EQ(
      message.text,
      QStringLiteral("プリンタが接続されていないか、プリンタドライバがインストールされていません"));
  EXPECT_EQ(message.title, QStringLiteral("印刷"));
  EXPECT_EQ(message.icon, MessageIcon::Critical);
  // Without printers the feed list stays empty and no postcard is found.
  EXPECT_EQ(Dialog().ComboPSL->count(), 0);
  EXPECT_EQ(Dialog().PostcardPaperCode(), QStringLiteral("0"));

  // CommandPrt[1] cancels; even with nothing chosen the close writes the five-line file, every
  // line empty.
  QTimer::singleShot(0, &Dialog(), [&] { Dialog().CommandPrt[1]->click(); });
  EXPECT_FALSE(Dialog().ShowModal());
  EXPECT_EQ(SavedSettings(), "\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(PrintDialog, RangeOptionsSetTheRecordBoxes) {
  FormPrt& form = Dialog();
  // Before any batch set-up OptionSE[0] is chosen while the range controls stay hidden, and the
  // first record box is disabled.
  EXPECT_TRUE(form.OptionSE[0]->isChecked());
  for (QWidget* range :
       {static_cast<QWidget*>(form.OptionSE[0]), static_cast<QWidget*>(form.TextSE[1]),
        static_cast<QWidget*>(form.LabelSE)})
    EXPECT_TRUE(range->isHidden());
  EXPECT_FALSE(form.TextSE[0]->isEnabled());

  // Choosing OptionSE[1] enables both record boxes; going back to OptionSE[0] disables the last
  // box and fills in the range 1 to groupCount, here 1 to 5.
  form.ArrangeForBatch(true);
  EXPECT_FALSE(form.OptionSE[1]->isHidden());
  EXPECT_FALSE(form.TextSE[0]->isHidden());
  EXPECT_FALSE(form.LabelSE->isHidden());
  form.groupCount = 5;
  form.OptionSE[1]->click();
  EXPECT_TRUE(form.TextSE[0]->isEnabled());
  EXPECT_TRUE(form.TextSE[1]->isEnabled());
  form.OptionSE[0]->click();
  EXPECT_FALSE(form.TextSE[1]->isEnabled());
  EXPECT_EQ(form.TextSE[0]->text(), QStringLiteral("1"));
  EXPECT_EQ(form.TextSE[1]->text(), QStringLiteral("5"));

  // Leaving batch mode hides the range controls again.
  form.ArrangeForBatch(false);
  EXPECT_TRUE(form.OptionSE[1]->isHidden());
  EXPECT_TRUE(form.TextSE[0]->isHidden());
}

}  // namespace
}  // namespace pk
