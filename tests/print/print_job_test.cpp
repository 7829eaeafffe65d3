#include <gtest/gtest.h>

#include "app/form1.h"
#include "layout/recording_surface.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

class PrintJob : public testing::Test {
 protected:
  void SetUp() override {
    form = world.Start();
    form->Text1[0]->setText(QStringLiteral("123-4567"));
    form->Text1[4]->setText(QStringLiteral("山田"));
    form->FirstActivation();
  }
  std::unique_ptr<Printer> PdfPrinter() {
    return std::make_unique<Printer>(
        world.shaper, QString::fromStdString((world.temp.path() / "job.pdf").string()));
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(PrintJob, EveryCopyIsAPageAndANewPageMarkerFeedsOneEmptyPageFirst) {
  PrintChoice choice;
  choice.copies = 3;
  auto printer = PdfPrinter();
  ASSERT_TRUE(form->PrintAddress(*printer, choice));
  EXPECT_EQ(printer->PageCount(), 3);
  EXPECT_GT(std::filesystem::file_size(world.temp.path() / "job.pdf"), 0u);

  world.temp.Write("drive/newpage.txt", "");
  auto fed = PdfPrinter();
  ASSERT_TRUE(form->PrintAddress(*fed, choice));
  EXPECT_EQ(fed->PageCount(), 4);
}

TEST_F(PrintJob, AnEmptyDocumentStillPrintsItsPage) {
  form->CheckS[0]->setChecked(false);
  form->CheckS[1]->setChecked(false);
  auto printer = PdfPrinter();
  ASSERT_TRUE(form->PrintAddress(*printer, PrintChoice{}));
  EXPECT_EQ(printer->PageCount(), 1);
}

TEST_F(PrintJob, TheHorizontalPrintDrawsThePreviewsTextsAtThePrintersOrigins) {
  RecordingSurface recorder(world.shaper);
  auto printer = PdfPrinter();
  form->SetPrintRecorder(&recorder);
  ASSERT_TRUE(form->PrintAddress(*printer, PrintChoice{}));
  form->SetPrintRecorder(nullptr);
  // Official postcard, Auto-1: the page is 110 x 158 mm and the origins are -2 and -5.
  EXPECT_EQ(printer->Orientation(), 1);
  EXPECT_NEAR(printer->PageSizeMm().width(), 110, 0.01);
  EXPECT_NEAR(printer->PageSizeMm().height(), 158, 0.01);
  EXPECT_FLOAT_EQ(form->CurrentLayoutInput(Target::Printer).OriginX, -2);
  EXPECT_FLOAT_EQ(form->CurrentLayoutInput(Target::Printer).OriginY, -5);
  ASSERT_FALSE(recorder.Drawn().empty());
  // The first box digit: 100 - 56 + 7 - 8.5 on the printer, plus the origin.
  EXPECT_EQ(recorder.Drawn().front().text, U"１");
  EXPECT_NEAR(recorder.Drawn().front().x, 42.5 - 2, 1e-4);
  EXPECT_NEAR(recorder.Drawn().front().y, 12.5 - 5, 1e-4);
}

TEST_F(PrintJob, TheSquareNo2EnvelopePrintsOnA4InTheAutoModesAndGetsItsSizeBack) {
  form->ComboP->setCurrentIndex(12);
  auto printer = PdfPrinter();
  PrintChoice choice;
  choice.feedMode = 1;
  choice.feedEntry = QStringLiteral("000 Auto-2");
  ASSERT_TRUE(form->PrintAddress(*printer, choice));
  EXPECT_NEAR(printer->PageSizeMm().width(), 210, 0.5);
  EXPECT_NEAR(printer->PageSizeMm().height(), 297, 0.5);
  EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("240"));
  EXPECT_EQ(form->LabelSize[1]->text(), QStringLiteral("332"));
}

}  // namespace
}  // namespace pk
