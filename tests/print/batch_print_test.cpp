#include "print/batch_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "layout/recording_surface.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "platform/window_captions.h"
#include "print/form_prt.h"
#include "support/print_world.h"

namespace pk {
namespace {

// Keeps, beside each text the print job draws, its page and the paper width the layout used.
class PageRecorder : public RecordingSurface {
 public:
  PageRecorder(TextShaper& shaper, Printer& printer, const PrintJob& job)
      : RecordingSurface(shaper, &printer), printer_(printer), job_(job) {}
  std::vector<int> pages;
  std::vector<QString> widths;

 protected:
  void DrawText(TextView text) override {
    RecordingSurface::DrawText(text);
    pages.push_back(printer_.PageCount());
    widths.push_back(QString::number(job_.PrintedLayoutInput().W));
  }

 private:
  Printer& printer_;
  const PrintJob& job_;
};

struct Printed {
  BatchOutcome outcome = BatchOutcome::Failed;
  int pages = 0;
  // The record name as printed ("名前１") on each page, empty for a page without one.
  std::vector<std::string> names;
  std::vector<DrawnText> drawn;
  std::vector<QString> widths;
};

// A batch the address book handed over, printed from the card's session with no window.
class BatchPrintRun : public testing::Test {
 protected:
  std::filesystem::path Pdf() const { return run.world.temp.path() / "batch.pdf"; }

  template <typename Job>
  Printed Record(Job job) {
    Printer printer(run.world.shaper, QString::fromStdString(Pdf().string()));
    PageRecorder recorder(run.world.shaper, printer, run.job);
    run.job.SetPrintRecorder(&recorder);
    Printed printed;
    printed.outcome = job(printer);
    run.job.SetPrintRecorder(nullptr);
    printed.pages = printer.PageCount();
    printed.names.resize(static_cast<size_t>(printed.pages));
    for (size_t i = 0; i < recorder.Drawn().size(); ++i) {
      const Text& text = recorder.Drawn()[i].text;
      if (const size_t at = text.find(U"名前"); at != Text::npos)
        printed.names[static_cast<size_t>(recorder.pages[i] - 1)] = ToUtf8(text.substr(at, 3));
    }
    printed.drawn = recorder.Drawn();
    printed.widths = recorder.widths;
    return printed;
  }
  Printed Batch(double first, double last, int copies = 1, PrintChoice choice = {}) {
    choice.copies = copies;
    return Record(
        [&](Printer& printer) { return run.batch.PrintBatchRun(printer, choice, first, last); });
  }
  Printed Single(const PrintChoice& choice = {}) {
    return Record([&](Printer& printer) {
      return run.job.PrintAddress(printer, choice) ? BatchOutcome::Printed : BatchOutcome::Failed;
    });
  }

  PrintWorld run;
};

TEST_F(BatchPrintRun, AllRecordsPrintOnePageEachInTheDrivingListsOrder) {
  run.WriteGroup(5);
  run.StartBatch();
  const std::vector<std::string> expected = {"名前１", "名前２", "名前３", "名前４", "名前５"};
  // The records go from their files to the printer through the session: the card is shown once,
  // at the last record, and the preview redrawn once, at the end.
  run.shown = 0;
  const Printed hidden = Batch(1, 5);
  EXPECT_EQ(run.shown, 1);
  EXPECT_EQ(run.redrawn, 1);
  EXPECT_EQ(run.Addressee(4), QStringLiteral("名前5"));
  EXPECT_EQ(hidden.outcome, BatchOutcome::Printed);
  EXPECT_EQ(hidden.pages, 5);
  EXPECT_EQ(hidden.names, expected);
  EXPECT_GT(std::filesystem::file_size(Pdf()), 0u);
  EXPECT_EQ(run.printedFiles, QStringList());  // only the print button's run tells the book
  // The run ends on its last record.
  EXPECT_EQ(run.session.CurrentRecord(), 4);
  EXPECT_EQ(run.caption.text(), QStringLiteral("プレビュー：5/5"));
  EXPECT_FALSE(run.batchPrinting);

  // Over the shown window the progress keeps it painted and prints the same.
  run.window.show();
  const Printed shown = Batch(1, 5);
  EXPECT_EQ(shown.names, expected);
  EXPECT_EQ(shown.drawn.size(), hidden.drawn.size());
  EXPECT_TRUE(run.world.messages.shown.empty());
}

TEST_F(BatchPrintRun, ARangeWithTwoCopiesPrintsEachRecordTwice) {
  run.WriteGroup(5);
  run.StartBatch();
  const Printed printed = Batch(2, 4, 2);
  EXPECT_EQ(printed.pages, 6);
  EXPECT_EQ(printed.names,
            (std::vector<std::string>{"名前２", "名前２", "名前３", "名前３", "名前４", "名前４"}));
}

TEST_F(BatchPrintRun, EachRecordPrintsWithThePageSetUpsOrigins) {
  run.WriteGroup(3);
  run.StartBatch();
  run.records.SelectBatchEntry(1);
  const Printed single = Single();
  run.records.SelectBatchEntry(0);
  const Printed batch = Batch(2, 2);
  ASSERT_EQ(batch.drawn.size(), single.drawn.size());
  ASSERT_FALSE(batch.drawn.empty());
  for (size_t i = 0; i < batch.drawn.size(); ++i) {
    EXPECT_EQ(batch.drawn[i].text, single.drawn[i].text);
    EXPECT_DOUBLE_EQ(batch.drawn[i].x, single.drawn[i].x);
    EXPECT_DOUBLE_EQ(batch.drawn[i].y, single.drawn[i].y);
  }
}

TEST_F(BatchPrintRun, InvalidRangesAndAnEmptyGroupPrintNothing) {
  run.WriteGroup(5);
  // Even a page-feed marker feeds nothing when the run does not start.
  run.world.temp.Write("drive/newpage.txt", "");
  run.StartBatch();
  const double ranges[][2] = {{3, 2}, {0, 2}, {1, 6}, {0, 0}};
  for (const auto& range : ranges) {
    run.world.messages.Expect(MessageAnswer::Ok);
    const Printed printed = Batch(range[0], range[1]);
    EXPECT_EQ(printed.outcome, BatchOutcome::Stopped);
    EXPECT_EQ(printed.pages, 0);
    ASSERT_FALSE(run.world.messages.shown.empty());
    EXPECT_EQ(run.world.messages.shown.back().text, QStringLiteral("範囲指定が正しくありません"));
    EXPECT_EQ(run.world.messages.shown.back().title, WindowCaption());
    EXPECT_EQ(run.world.messages.shown.back().icon, MessageIcon::Information);
  }
  EXPECT_FALSE(std::filesystem::exists(Pdf()));

  PrintWorld empty;
  empty.StartBatch();
  empty.world.messages.Expect(MessageAnswer::Ok);
  Printer printer(empty.world.shaper, QString::fromStdString(Pdf().string()));
  EXPECT_EQ(empty.batch.PrintBatchRun(printer, PrintChoice{}, 1, 1), BatchOutcome::Stopped);
  ASSERT_EQ(empty.world.messages.shown.size(), 1u);
  EXPECT_EQ(empty.world.messages.shown[0].text, QStringLiteral("このグループには登録がありません"));
  EXPECT_EQ(printer.PageCount(), 0);
}

TEST_F(BatchPrintRun, EntriesThatReadNoRecordLeaveAnEmptyPage) {
  run.WriteGroup(4);
  run.world.temp.Write("book/Add_Data/■secret", Cp932("x\r\n\r\n\r\n\r\n名前9\r\n"));
  run.WriteData("pkAddNList.sys", {"■1", "memo", "■../■secret", "■3"});
  run.StartBatch(2);
  const Printed printed = Batch(1, 4);
  EXPECT_EQ(printed.names, (std::vector<std::string>{"名前１", "", "", "名前３"}));
}

// A name list shorter than the group names no record for the group's last entries: they print
// no page, not even a blank card, and the run says how many cards it printed and what it left.
TEST_F(BatchPrintRun, ANameListShorterThanTheGroupPrintsNoBlankCards) {
  run.WriteGroup(5);
  run.WriteData("pkAddNList.sys", {"■2", "■1"});
  run.StartBatch(2);
  const struct {
    double first, last;
    int copies;
    std::vector<std::string> names;
    const char* report;
  } cases[] = {
      {1,
       5,
       1,
       {"名前２", "名前１"},
       "2 枚を印刷しました。\r\n名前の一覧にない 3 件は印刷していません。"},
      {2,
       4,
       2,
       {"名前１", "名前１"},
       "2 枚を印刷しました。\r\n名前の一覧にない 2 件は印刷していません。"},
      {3, 5, 1, {}, "0 枚を印刷しました。\r\n名前の一覧にない 3 件は印刷していません。"},
  };
  for (const auto& c : cases) {
    run.world.messages.Expect(MessageAnswer::Ok);
    const Printed printed = Batch(c.first, c.last, c.copies);
    EXPECT_EQ(printed.names, c.names) << c.first << "-" << c.last;
    EXPECT_EQ(printed.pages, static_cast<int>(c.names.size())) << c.first << "-" << c.last;
    ASSERT_EQ(run.world.messages.shown.size(), 1u);
    EXPECT_EQ(run.world.messages.shown[0].text, QString::fromUtf8(c.report));
    EXPECT_EQ(run.world.messages.shown[0].icon, MessageIcon::Information);
    run.world.messages.shown.clear();
  }
}

// The envelope is laid out on A4 in the Auto modes, for every record of a batch as for a single
// print, so each record lands where the single print puts it; the card keeps its own size.
TEST_F(BatchPrintRun, TheSquareNo2EnvelopesRecordsAreLaidOutAsTheSinglePrintLaysThemOut) {
  run.WriteGroup(2);
  run.StartBatch();
  run.session.SelectPaper(12);
  for (int mode = 0; mode <= 2; ++mode) {
    PrintChoice choice;
    choice.feedMode = mode;
    choice.feedEntry = FixedFeedEntries()[mode];
    const Printed batch = Batch(2, 2, 1, choice);
    const Printed single = Single(choice);
    ASSERT_FALSE(batch.widths.empty());
    for (const QString& width : batch.widths) EXPECT_EQ(width, QStringLiteral("210")) << mode;
    ASSERT_EQ(batch.drawn.size(), single.drawn.size()) << mode;
    for (size_t i = 0; i < batch.drawn.size(); ++i) {
      EXPECT_EQ(batch.drawn[i].text, single.drawn[i].text) << mode;
      EXPECT_DOUBLE_EQ(batch.drawn[i].x, single.drawn[i].x) << mode;
      EXPECT_DOUBLE_EQ(batch.drawn[i].y, single.drawn[i].y) << mode;
    }
    EXPECT_EQ(run.session.State().W, 240);
    EXPECT_EQ(run.session.State().H, 332);
  }
}

// Presses a key on the print dialog once it is up, after `prepare` has run on it.
template <typename Prepare>
void AnswerPrintDialog(FormPrt& dialog, int key, Prepare prepare) {
  QTimer::singleShot(50, &dialog, [&dialog, key, prepare] {
    prepare(dialog);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  });
}

TEST_F(BatchPrintRun, TheDialogShowsTheRangeInPlaceOfTheCopies) {
  run.world.printers.names = {QStringLiteral("queue")};
  run.world.printers.defaultName = QStringLiteral("queue");
  run.WriteGroup(5);
  run.StartBatch();
  FormPrt dialog(run.world.services, run.session.DataFolder, QStringLiteral("pktovari"));
  AnswerPrintDialog(dialog, Qt::Key_Escape, [](FormPrt&) {});
  run.batch.PrintBatch(dialog);
  EXPECT_TRUE(dialog.TextPrt->isHidden());
  EXPECT_TRUE(dialog.CommandC[0]->isHidden());
  EXPECT_TRUE(dialog.CommandC[1]->isHidden());
  EXPECT_FALSE(dialog.OptionSE[0]->isHidden());
  EXPECT_FALSE(dialog.OptionSE[1]->isHidden());
  EXPECT_FALSE(dialog.LabelSE->isHidden());
  EXPECT_TRUE(dialog.OptionSE[0]->isChecked());
  EXPECT_EQ(dialog.TextSE[0]->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.TextSE[1]->text(), QStringLiteral("5"));
  EXPECT_FALSE(dialog.TextSE[0]->isEnabled());
  EXPECT_FALSE(dialog.TextSE[1]->isEnabled());
  EXPECT_TRUE(run.world.messages.shown.empty());

  // The range typed into the dialog is the range the run checks.
  AnswerPrintDialog(dialog, Qt::Key_Return, [](FormPrt& shown) {
    shown.OptionSE[1]->setChecked(true);
    shown.TextSE[0]->setText(QStringLiteral("3"));
    shown.TextSE[1]->setText(QStringLiteral("2"));
  });
  run.world.messages.Expect(MessageAnswer::Ok);
  run.batch.PrintBatch(dialog);
  ASSERT_EQ(run.world.messages.shown.size(), 1u);
  EXPECT_EQ(run.world.messages.shown[0].text, QStringLiteral("範囲指定が正しくありません"));
}

}  // namespace
}  // namespace pk
