#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "model/print_choice.h"
#include "platform/printer.h"
#include "print/calibration.h"
#include "print/form_prt.h"
#include "support/batch_fixture.h"

namespace pk {
namespace {

// The window's part of a print run: the fields, the record caption, the preview and the paper's
// size labels after a print, and the batch panel's button that opens the dialog for a range.
class PrintWindow : public testing::Test {
 protected:
  void Start() {
    book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
    form = book.Start();
    form->FirstActivation();
  }
  std::unique_ptr<Printer> PdfPrinter() {
    return std::make_unique<Printer>(
        book.world.shaper, QString::fromStdString((book.world.temp.path() / "run.pdf").string()));
  }
  void ExpectTheEnvelopesOwnSize() const {
    EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("240"));
    EXPECT_EQ(form->LabelSize[1]->text(), QStringLiteral("332"));
  }

  AddressBookWorld book;
  std::unique_ptr<Form1> form;
};

TEST_F(PrintWindow, ABatchSetsTheFieldsOnceAndShowsItsLastRecord) {
  book.WriteGroup(5);
  Start();
  int fieldChanges = 0;
  QObject::connect(form->Text1[4], &QLineEdit::textChanged, [&fieldChanges] { ++fieldChanges; });
  auto printer = PdfPrinter();
  EXPECT_EQ(form->PrintBatchRun(*printer, PrintChoice{}, 1, 5), Form1::BatchOutcome::Printed);
  EXPECT_EQ(printer->PageCount(), 5);
  EXPECT_EQ(fieldChanges, 1);
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("名前5"));
  EXPECT_EQ(form->LabelF15->text(), QStringLiteral("プレビュー：5/5"));
  // Its preview, drawn once at the end, is the last record's as a redraw of it gives.
  const QImage preview = form->Picture2->pixmap().toImage();
  form->SelectBatchEntry(4);
  EXPECT_EQ(preview, form->Picture2->pixmap().toImage());
  form->SelectBatchEntry(0);
  EXPECT_NE(preview, form->Picture2->pixmap().toImage());
  EXPECT_TRUE(book.world.messages.shown.empty());
}

// The envelope prints on A4 in the Auto modes, and the window shows its own size again after a
// single print and after a batch.
TEST_F(PrintWindow, TheSquareNo2EnvelopeShowsItsOwnSizeAfterEachPrint) {
  book.WriteGroup(2);
  Start();
  form->ComboP->setCurrentIndex(12);
  PrintChoice choice;
  choice.feedMode = 1;
  choice.feedEntry = QStringLiteral("000 Auto-2");
  auto single = PdfPrinter();
  ASSERT_TRUE(form->PrintAddress(*single, choice));
  EXPECT_NEAR(single->PageSizeMm().width(), 210, 0.5);
  ExpectTheEnvelopesOwnSize();
  auto batch = PdfPrinter();
  EXPECT_EQ(form->PrintBatchRun(*batch, choice, 2, 2), Form1::BatchOutcome::Printed);
  ExpectTheEnvelopesOwnSize();
}

TEST_F(PrintWindow, TheBatchPanelsButtonAsksForTheRangeInPlaceOfTheCopies) {
  book.world.printers.names = {QStringLiteral("queue")};
  book.world.printers.defaultName = QStringLiteral("queue");
  book.WriteGroup(5);
  Start();
  QTimer::singleShot(50, form.get(), [this] {
    FormPrt& dialog = form->PrintDialog();
    EXPECT_TRUE(dialog.TextPrt->isHidden());
    EXPECT_TRUE(dialog.OptionSE[0]->isChecked());
    EXPECT_EQ(dialog.TextSE[1]->text(), QStringLiteral("5"));
    dialog.OptionSE[1]->setChecked(true);
    dialog.TextSE[0]->setText(QStringLiteral("3"));
    dialog.TextSE[1]->setText(QStringLiteral("2"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  });
  book.world.messages.Expect(MessageAnswer::Ok);
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(book.world.messages.shown.size(), 1u);
  EXPECT_EQ(book.world.messages.shown[0].text, QStringLiteral("範囲指定が正しくありません"));
  EXPECT_EQ(book.world.messages.shown[0].title, Form1::kCaption);
}

// The numbers read off the calibration sheet move the current paper's corrections, which the
// adjustment table and the position boxes show at once.
TEST_F(PrintWindow, TheCalibrationsNumbersShowInTheCurrentPapersCells) {
  constexpr int kLongEnvelope3 = 4;
  Start();
  form->Combo1->setCurrentIndex(Form1::Combo1Horizontal);
  form->ComboP->setCurrentIndex(kLongEnvelope3);
  form->TextPt[kLongEnvelope3]->setText(QStringLiteral("-1"));
  form->calibration().ApplyCalibration(2.5, -3);
  EXPECT_EQ(form->TextPt[kLongEnvelope3]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextPy[kLongEnvelope3]->text(), QStringLiteral("-3"));
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextIchi[1]->text(), QStringLiteral("-3"));
  EXPECT_EQ(form->TextPt[0]->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace pk
