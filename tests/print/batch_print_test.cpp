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
#include "print/form_prt.h"
#include "support/batch_fixture.h"

namespace pk {
namespace {

// Keeps, beside each text the print job draws, its page and the paper width the layout used.
class PageRecorder : public RecordingSurface {
 public:
  PageRecorder(TextShaper& shaper, Printer& printer, const Form1& form)
      : RecordingSurface(shaper, &printer), printer_(printer), form_(form) {}
  std::vector<int> pages;
  std::vector<QString> widths;

 protected:
  void DrawText(TextView text) override {
    RecordingSurface::DrawText(text);
    pages.push_back(printer_.PageCount());
    widths.push_back(QString::number(form_.CurrentLayoutInput(Target::Printer).W));
  }

 private:
  Printer& printer_;
  const Form1& form_;
};

struct Printed {
  Form1::BatchOutcome outcome = Form1::BatchOutcome::Failed;
  int pages = 0;
  // The record name as printed ("名前１") on each page, empty for a page without one.
  std::vector<std::string> names;
  std::vector<DrawnText> drawn;
  std::vector<QString> widths;
};

class BatchPrint : public testing::Test {
 protected:
  void Start(int source = 1) {
    book.WriteHandOver(source, 3, AddressBookWorld::Record("渡された人"));
    form = book.Start();
    form->FirstActivation();
  }
  std::filesystem::path Pdf() const { return book.world.temp.path() / "batch.pdf"; }

  template <typename Job>
  Printed Record(Job job) {
    Printer printer(book.world.shaper, QString::fromStdString(Pdf().string()));
    PageRecorder recorder(book.world.shaper, printer, *form);
    form->SetPrintRecorder(&recorder);
    Printed printed;
    printed.outcome = job(printer);
    form->SetPrintRecorder(nullptr);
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
        [&](Printer& printer) { return form->PrintBatchRun(printer, choice, first, last); });
  }

  AddressBookWorld book;
  std::unique_ptr<Form1> form;
};

TEST_F(BatchPrint, AllRecordsPrintOnePageEachInTheDrivingListsOrder) {
  book.WriteGroup(5);
  Start();
  const std::vector<std::string> expected = {"名前１", "名前２", "名前３", "名前４", "名前５"};
  // The records go from their files to the printer through the session: the window's fields are
  // set once, to the last record, and not for each one.
  int fieldChanges = 0;
  QObject::connect(form->Text1[4], &QLineEdit::textChanged, [&fieldChanges] { ++fieldChanges; });
  const Printed hidden = Batch(1, 5);
  EXPECT_EQ(fieldChanges, 1);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("名前5"));
  EXPECT_EQ(hidden.outcome, Form1::BatchOutcome::Printed);
  EXPECT_EQ(hidden.pages, 5);
  EXPECT_EQ(hidden.names, expected);
  EXPECT_GT(std::filesystem::file_size(Pdf()), 0u);
  // The run ends on its last record.
  EXPECT_EQ(form->session().CurrentRecord(), 4);
  EXPECT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：5/5"));
  // Its preview, drawn once at the end, is the last record's as a redraw of it gives.
  const QImage preview = form->Picture2->pixmap().toImage();
  form->SelectBatchEntry(4);
  EXPECT_EQ(preview, form->Picture2->pixmap().toImage());
  form->SelectBatchEntry(0);
  EXPECT_NE(preview, form->Picture2->pixmap().toImage());

  // Over the shown window the progress keeps it painted and prints the same.
  form->show();
  const Printed shown = Batch(1, 5);
  EXPECT_EQ(shown.names, expected);
  EXPECT_EQ(shown.drawn.size(), hidden.drawn.size());
  EXPECT_TRUE(book.world.messages.shown.empty());
}

TEST_F(BatchPrint, ARangeWithTwoCopiesPrintsEachRecordTwice) {
  book.WriteGroup(5);
  Start();
  const Printed printed = Batch(2, 4, 2);
  EXPECT_EQ(printed.pages, 6);
  EXPECT_EQ(printed.names,
            (std::vector<std::string>{"名前２", "名前２", "名前３", "名前３", "名前４", "名前４"}));
}

TEST_F(BatchPrint, EachRecordPrintsWithThePageSetUpsOrigins) {
  book.WriteGroup(3);
  Start();
  form->SelectBatchEntry(1);
  const Printed single = Record([&](Printer& printer) {
    return form->PrintAddress(printer, PrintChoice{}) ? Form1::BatchOutcome::Printed
                                                      : Form1::BatchOutcome::Failed;
  });
  form->SelectBatchEntry(0);
  const Printed batch = Batch(2, 2);
  ASSERT_EQ(batch.drawn.size(), single.drawn.size());
  ASSERT_FALSE(batch.drawn.empty());
  for (size_t i = 0; i < batch.drawn.size(); ++i) {
    EXPECT_EQ(batch.drawn[i].text, single.drawn[i].text);
    EXPECT_DOUBLE_EQ(batch.drawn[i].x, single.drawn[i].x);
    EXPECT_DOUBLE_EQ(batch.drawn[i].y, single.drawn[i].y);
  }
}

TEST_F(BatchPrint, InvalidRangesAndAnEmptyGroupPrintNothing) {
  book.WriteGroup(5);
  // Even a page-feed marker feeds nothing when the run does not start.
  book.world.temp.Write("drive/newpage.txt", "");
  Start();
  const double ranges[][2] = {{3, 2}, {0, 2}, {1, 6}, {0, 0}};
  for (const auto& range : ranges) {
    book.world.messages.Expect(MessageAnswer::Ok);
    const Printed printed = Batch(range[0], range[1]);
    EXPECT_EQ(printed.outcome, Form1::BatchOutcome::Stopped);
    EXPECT_EQ(printed.pages, 0);
    ASSERT_FALSE(book.world.messages.shown.empty());
    EXPECT_EQ(book.world.messages.shown.back().text, QStringLiteral("範囲指定が正しくありません"));
    EXPECT_EQ(book.world.messages.shown.back().title, Form1::kCaption);
    EXPECT_EQ(book.world.messages.shown.back().icon, MessageIcon::Information);
  }
  EXPECT_FALSE(std::filesystem::exists(Pdf()));

  AddressBookWorld empty;
  empty.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
  auto lonely = empty.Start();
  empty.world.messages.Expect(MessageAnswer::Ok);
  Printer printer(empty.world.shaper, QString::fromStdString(Pdf().string()));
  EXPECT_EQ(lonely->PrintBatchRun(printer, PrintChoice{}, 1, 1), Form1::BatchOutcome::Stopped);
  ASSERT_EQ(empty.world.messages.shown.size(), 1u);
  EXPECT_EQ(empty.world.messages.shown[0].text, QStringLiteral("このグループには登録がありません"));
  EXPECT_EQ(printer.PageCount(), 0);
}

TEST_F(BatchPrint, EntriesThatReadNoRecordLeaveAnEmptyPage) {
  book.WriteGroup(4);
  book.world.temp.Write("book/Add_Data/■secret", Cp932("x\r\n\r\n\r\n\r\n名前9\r\n"));
  book.WriteData("pkAddNList.sys", {"■1", "memo", "■../■secret", "■3"});
  Start(2);
  const Printed printed = Batch(1, 4);
  EXPECT_EQ(printed.names, (std::vector<std::string>{"名前１", "", "", "名前３"}));

  form.reset();  // before the world it stands in
}

// A name list shorter than the group names no record for the group's last entries: they print
// no page, not even a blank card, and the run says how many cards it printed and what it left.
TEST_F(BatchPrint, ANameListShorterThanTheGroupPrintsNoBlankCards) {
  book.WriteGroup(5);
  book.WriteData("pkAddNList.sys", {"■2", "■1"});
  Start(2);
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
    book.world.messages.Expect(MessageAnswer::Ok);
    const Printed printed = Batch(c.first, c.last, c.copies);
    EXPECT_EQ(printed.names, c.names) << c.first << "-" << c.last;
    EXPECT_EQ(printed.pages, static_cast<int>(c.names.size())) << c.first << "-" << c.last;
    ASSERT_EQ(book.world.messages.shown.size(), 1u);
    EXPECT_EQ(book.world.messages.shown[0].text, QString::fromUtf8(c.report));
    EXPECT_EQ(book.world.messages.shown[0].icon, MessageIcon::Information);
    book.world.messages.shown.clear();
  }
}

// The envelope is laid out on A4 in the Auto modes, for every record of a batch as for a single
// print, so each record lands where the single print puts it.
TEST_F(BatchPrint, TheSquareNo2EnvelopesRecordsAreLaidOutAsTheSinglePrintLaysThemOut) {
  book.WriteGroup(2);
  Start();
  form->ComboP->setCurrentIndex(12);
  for (int mode = 0; mode <= 2; ++mode) {
    PrintChoice choice;
    choice.feedMode = mode;
    choice.feedEntry = FixedFeedEntries()[mode];
    const Printed batch = Batch(2, 2, 1, choice);
    const Printed single = Record([&](Printer& printer) {
      return form->PrintAddress(printer, choice) ? Form1::BatchOutcome::Printed
                                                 : Form1::BatchOutcome::Failed;
    });
    ASSERT_FALSE(batch.widths.empty());
    for (const QString& width : batch.widths) EXPECT_EQ(width, QStringLiteral("210")) << mode;
    ASSERT_EQ(batch.drawn.size(), single.drawn.size()) << mode;
    for (size_t i = 0; i < batch.drawn.size(); ++i) {
      EXPECT_EQ(batch.drawn[i].text, single.drawn[i].text) << mode;
      EXPECT_DOUBLE_EQ(batch.drawn[i].x, single.drawn[i].x) << mode;
      EXPECT_DOUBLE_EQ(batch.drawn[i].y, single.drawn[i].y) << mode;
    }
    EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("240"));
    EXPECT_EQ(form->LabelSize[1]->text(), QStringLiteral("332"));
  }
}

// Presses a key on the print dialog once it is up, after `prepare` has run on it.
template <typename Prepare>
void AnswerPrintDialog(Form1& form, int key, Prepare prepare) {
  QTimer::singleShot(50, &form, [&form, key, prepare] {
    prepare(form.PrintDialog());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form.PrintDialog(), &press);
  });
}

TEST_F(BatchPrint, TheDialogShowsTheRangeInPlaceOfTheCopies) {
  book.world.printers.names = {QStringLiteral("queue")};
  book.world.printers.defaultName = QStringLiteral("queue");
  book.WriteGroup(5);
  Start();
  AnswerPrintDialog(*form, Qt::Key_Escape, [](FormPrt&) {});
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  FormPrt& dialog = form->PrintDialog();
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
  EXPECT_TRUE(book.world.messages.shown.empty());

  // The range typed into the dialog is the range the run checks.
  AnswerPrintDialog(*form, Qt::Key_Return, [](FormPrt& shown) {
    shown.OptionSE[1]->setChecked(true);
    shown.TextSE[0]->setText(QStringLiteral("3"));
    shown.TextSE[1]->setText(QStringLiteral("2"));
  });
  book.world.messages.Expect(MessageAnswer::Ok);
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_EQ(book.world.messages.shown[0].text, QStringLiteral("範囲指定が正しくありません"));
}

}  // namespace
}  // namespace pk
