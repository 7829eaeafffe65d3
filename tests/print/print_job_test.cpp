#include "print/print_job.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "layout/recording_surface.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "print/form_prt.h"
#include "support/print_world.h"

namespace pk {
namespace {

// The print run of the session's card, as the print button runs it, with no window.
class PrintJobRun : public testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    run.session.SetAddressee(0, QStringLiteral("123-4567"));
    run.session.SetAddressee(4, QStringLiteral("山田"));
  }
  std::unique_ptr<Printer> PdfPrinter() {
    return std::make_unique<Printer>(
        run.world.shaper, QString::fromStdString((run.world.temp.path() / "job.pdf").string()));
  }

  PrintWorld run;
};

TEST_F(PrintJobRun, EveryCopyIsAPageAndANewPageMarkerFeedsOneEmptyPageFirst) {
  PrintChoice choice;
  choice.copies = 3;
  auto printer = PdfPrinter();
  ASSERT_TRUE(run.job.PrintAddress(*printer, choice));
  EXPECT_EQ(printer->PageCount(), 3);
  EXPECT_GT(std::filesystem::file_size(run.world.temp.path() / "job.pdf"), 0u);
  // Each print shows the current paper's corrections first, as the window does.
  EXPECT_EQ(run.adjustmentsTaken, 1);

  run.world.temp.Write("drive/newpage.txt", "");
  auto fed = PdfPrinter();
  ASSERT_TRUE(run.job.PrintAddress(*fed, choice));
  EXPECT_EQ(fed->PageCount(), 4);
}

TEST_F(PrintJobRun, AnEmptyDocumentStillPrintsItsPage) {
  run.session.SetSwitch(CardSession::Switch::Addressee, false);
  run.session.SetSwitch(CardSession::Switch::Sender, false);
  auto printer = PdfPrinter();
  ASSERT_TRUE(run.job.PrintAddress(*printer, PrintChoice{}));
  EXPECT_EQ(printer->PageCount(), 1);
}

TEST_F(PrintJobRun, TheHorizontalPrintDrawsThePreviewsTextsAtThePrintersOrigins) {
  RecordingSurface recorder(run.world.shaper);
  auto printer = PdfPrinter();
  run.job.SetPrintRecorder(&recorder);
  ASSERT_TRUE(run.job.PrintAddress(*printer, PrintChoice{}));
  run.job.SetPrintRecorder(nullptr);
  // Official postcard, Auto-1: the page is 110 x 158 mm and the origins are -2 and -5.
  EXPECT_EQ(printer->Orientation(), 1);
  EXPECT_NEAR(printer->PageSizeMm().width(), 110, 0.01);
  EXPECT_NEAR(printer->PageSizeMm().height(), 158, 0.01);
  EXPECT_FLOAT_EQ(run.job.PrintedLayoutInput().OriginX, -2);
  EXPECT_FLOAT_EQ(run.job.PrintedLayoutInput().OriginY, -5);
  ASSERT_FALSE(recorder.Drawn().empty());
  // The first box digit: 100 - 56 + 7 - 8.5 on the printer, plus the origin.
  EXPECT_EQ(recorder.Drawn().front().text, U"１");
  EXPECT_NEAR(recorder.Drawn().front().x, 42.5 - 2, 1e-4);
  EXPECT_NEAR(recorder.Drawn().front().y, 12.5 - 5, 1e-4);
}

TEST_F(PrintJobRun, TheSquareNo2EnvelopePrintsOnA4InTheAutoModesAndGetsItsSizeBack) {
  run.session.SelectPaper(12);
  auto printer = PdfPrinter();
  PrintChoice choice;
  choice.feedMode = 1;
  choice.feedEntry = QStringLiteral("000 Auto-2");
  ASSERT_TRUE(run.job.PrintAddress(*printer, choice));
  EXPECT_NEAR(printer->PageSizeMm().width(), 210, 0.5);
  EXPECT_NEAR(printer->PageSizeMm().height(), 297, 0.5);
  EXPECT_EQ(run.session.State().W, 240);
  EXPECT_EQ(run.session.State().H, 332);
}

// The print command with a printer that has gone since the dialog listed it: the user is told
// the print failed.
TEST_F(PrintJobRun, APrintThatFailsIsTold) {
  const QString gone = QStringLiteral("pktovari-no-such-queue");
  run.world.printers.names = {gone};
  run.world.printers.defaultName = gone;
  FormPrt dialog(run.world.services, run.session.DataFolder, QStringLiteral("pktovari"));
  run.world.messages.Expect(MessageAnswer::Ok);
  QTimer::singleShot(50, &dialog, [&dialog] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  });
  run.job.PrintCommand(dialog);
  EXPECT_EQ(dialog.LabelBool->text(), QStringLiteral("0"));
  ASSERT_EQ(run.world.messages.shown.size(), 1u);
  EXPECT_EQ(run.world.messages.shown[0].text,
            QStringLiteral("印刷できませんでした。\r\nプリンタの状態を確かめて下さい。"));
  EXPECT_EQ(run.world.messages.shown[0].icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace pk
