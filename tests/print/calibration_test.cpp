#include "print/calibration.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/form1.h"
#include "core/card/calibration_sheet.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

constexpr int kLongEnvelope3 = 4;
constexpr double kDotsPerMm = 300 / 25.4;

// Where the paper really lies on the printer's page, and what a user reads off the sheet there.
struct PaperOnPage {
  double x = 0;
  double y = 0;
  double W = 0;
  double H = 0;
};

struct Read {
  double top = 0;
  double left = 0;
};

bool DarkAt(const QImage& page, double x, double y) {
  const int px = static_cast<int>(std::lround(x * kDotsPerMm));
  const int py = static_cast<int>(std::lround(y * kDotsPerMm));
  return px >= 0 && py >= 0 && px < page.width() && py < page.height() &&
         qGray(page.pixel(px, py)) < 128;
}

// The first mark of each scale, counted from the outside, that was printed on the paper: the
// marks whose place on the page lies outside the paper went onto the printer's platen.
Read ReadSheet(const QImage& page, const PaperOnPage& paper, double originX, double originY) {
  Read read{99, 99};
  for (const CalibrationMark& mark : CalibrationMarks()) {
    const double x = originX + mark.mark.x + mark.mark.width / 2;
    const double y = originY + mark.mark.y + mark.mark.height / 2;
    const bool on_paper =
        x >= paper.x && y >= paper.y && x <= paper.x + paper.W && y <= paper.y + paper.H;
    if (!on_paper || !DarkAt(page, x, y)) continue;
    double& first = mark.top ? read.top : read.left;
    first = std::min(first, mark.value);
  }
  return read;
}

class Calibration : public testing::Test {
 protected:
  void SetUp() override {
    form = world.Start();
    form->FirstActivation();
    form->Combo1->setCurrentIndex(Form1::Combo1Horizontal);
    form->ComboP->setCurrentIndex(kLongEnvelope3);
  }

  // Prints the sheet into a PDF and renders its page at 300 dots an inch.
  QImage PrintSheet() {
    const QString pdf = QString::fromStdString((world.temp.path() / "sheet.pdf").string());
    const QString png = QString::fromStdString((world.temp.path() / "sheet").string());
    Printer printer(world.shaper, pdf);
    PrintChoice choice;
    choice.feedMode = 1;  // Auto-2: the paper in the middle of an A4 page
    choice.feedEntry = QStringLiteral("000 Auto-2");
    EXPECT_TRUE(form->calibration().PrintCalibrationSheet(printer, choice));
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {"-r", "300", "-gray", "-png", "-singlefile", pdf, png}),
              0);
    return QImage(png + QStringLiteral(".png"));
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

// A printer that puts the paper 1.5 mm lower and 2 mm further left than the page set-up expects:
// the sheet shows 1.5 and -2 as the first numbers left on the paper; entered, they move the next
// print onto the paper, where the sheet then shows 0 and 0.
TEST_F(Calibration, TheNumbersReadOffAShiftedPageCancelTheShift) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const QImage first = PrintSheet();
  ASSERT_FALSE(first.isNull());
  const double origin_x = form->CurrentLayoutInput(Target::Printer).OriginX,
               origin_y = form->CurrentLayoutInput(Target::Printer).OriginY;
  const PaperOnPage paper{origin_x - 2, origin_y + 1.5, 120, 235};
  const Read read = ReadSheet(first, paper, origin_x, origin_y);
  EXPECT_DOUBLE_EQ(read.top, 1.5);
  EXPECT_DOUBLE_EQ(read.left, -2);

  form->calibration().ApplyCalibration(read.top, read.left);
  EXPECT_EQ(form->TextPt[kLongEnvelope3]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextPy[kLongEnvelope3]->text(), QStringLiteral("-2"));
  const QImage second = PrintSheet();
  EXPECT_NEAR(form->CurrentLayoutInput(Target::Printer).OriginX, paper.x, 1e-4);
  EXPECT_NEAR(form->CurrentLayoutInput(Target::Printer).OriginY, paper.y, 1e-4);
  const Read again = ReadSheet(second, paper, form->CurrentLayoutInput(Target::Printer).OriginX,
                               form->CurrentLayoutInput(Target::Printer).OriginY);
  EXPECT_DOUBLE_EQ(again.top, 0);
  EXPECT_DOUBLE_EQ(again.left, 0);
}

// The numbers are typed into the question that follows the print, and move the corrections the
// paper already has; a value too long for a cell keeps its whole millimetres.
TEST_F(Calibration, TheTypedNumbersMoveTheCurrentPapersCorrections) {
  form->TextPt[kLongEnvelope3]->setText(QStringLiteral("-1"));
  // Typed into the field that has the focus once the question is up, as a user types.
  QTimer::singleShot(50, form.get(), [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    // Keys reach the question once it is the active window, as they reach a user's: before that
    // the field Tab moves to takes the focus late, without selecting its "0".
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const auto type = [dialog](const QString& keys, Qt::Key end) {
      QTest::keyClicks(dialog->focusWidget(), keys);
      QTest::keyClick(dialog->focusWidget(), end);
    };
    type(QStringLiteral("2,5"), Qt::Key_Tab);
    type(QStringLiteral("-3"), Qt::Key_Return);
  });
  const auto reading = AskCalibrationReading(form.get());
  ASSERT_TRUE(reading.has_value());
  EXPECT_DOUBLE_EQ(reading->top, 2.5);
  EXPECT_DOUBLE_EQ(reading->left, -3);
  form->calibration().ApplyCalibration(reading->top, reading->left);
  EXPECT_EQ(form->TextPt[kLongEnvelope3]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextPy[kLongEnvelope3]->text(), QStringLiteral("-3"));
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(MovedCorrection(-9.5, -3.5), U"-13");
}

}  // namespace
}  // namespace pk
