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

#include "core/card/calibration_sheet.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "support/print_world.h"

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

// The calibration sheet printed from the card's session, and the numbers read off it moving the
// session's corrections, with no window.
class Calibration : public testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    run.session.SelectPaper(kLongEnvelope3);
  }

  // Prints the sheet into a PDF and renders its page at 300 dots an inch.
  QImage PrintSheet() {
    const QString pdf = QString::fromStdString((run.world.temp.path() / "sheet.pdf").string());
    const QString png = QString::fromStdString((run.world.temp.path() / "sheet").string());
    Printer printer(run.world.shaper, pdf);
    PrintChoice choice;
    choice.feedMode = 1;  // Auto-2: the paper in the middle of an A4 page
    choice.feedEntry = QStringLiteral("000 Auto-2");
    EXPECT_TRUE(calibration.PrintCalibrationSheet(printer, choice));
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {"-r", "300", "-gray", "-png", "-singlefile", pdf, png}),
              0);
    return QImage(png + QStringLiteral(".png"));
  }
  QString Correction(int column) const {
    return QString::fromStdU32String(
        run.session.State().adjustments[kLongEnvelope3][static_cast<size_t>(column)]);
  }
  LayoutInput Printed() const { return run.job.PrintedLayoutInput(); }

  PrintWorld run;
  int shown = 0;
  CalibrationPrint calibration{run.window, run.world.services, run.session, run.job,
                               [this] { ++shown; }};
};

// A printer that puts the paper 1.5 mm lower and 2 mm further left than the page set-up expects:
// the sheet shows 1.5 and -2 as the first numbers left on the paper; entered, they move the next
// print onto the paper, where the sheet then shows 0 and 0.
TEST_F(Calibration, TheNumbersReadOffAShiftedPageCancelTheShift) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const QImage first = PrintSheet();
  ASSERT_FALSE(first.isNull());
  const double origin_x = Printed().OriginX, origin_y = Printed().OriginY;
  const PaperOnPage paper{origin_x - 2, origin_y + 1.5, 120, 235};
  const Read read = ReadSheet(first, paper, origin_x, origin_y);
  EXPECT_DOUBLE_EQ(read.top, 1.5);
  EXPECT_DOUBLE_EQ(read.left, -2);

  calibration.ApplyCalibration(read.top, read.left);
  EXPECT_EQ(Correction(0), QStringLiteral("1.5"));
  EXPECT_EQ(Correction(1), QStringLiteral("-2"));
  EXPECT_EQ(shown, 1);
  const QImage second = PrintSheet();
  EXPECT_NEAR(Printed().OriginX, paper.x, 1e-4);
  EXPECT_NEAR(Printed().OriginY, paper.y, 1e-4);
  const Read again = ReadSheet(second, paper, Printed().OriginX, Printed().OriginY);
  EXPECT_DOUBLE_EQ(again.top, 0);
  EXPECT_DOUBLE_EQ(again.left, 0);
}

// The numbers are typed into the question that follows the print, and move the corrections the
// paper already has; a value too long for a cell keeps its whole millimetres.
TEST_F(Calibration, TheTypedNumbersMoveTheCurrentPapersCorrections) {
  run.session.SetAdjustment(kLongEnvelope3, 0, QStringLiteral("-1"));
  // Typed into the field that has the focus once the question is up, as a user types.
  QTimer::singleShot(50, &run.window, [] {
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
  const auto reading = AskCalibrationReading(&run.window);
  ASSERT_TRUE(reading.has_value());
  EXPECT_DOUBLE_EQ(reading->top, 2.5);
  EXPECT_DOUBLE_EQ(reading->left, -3);
  calibration.ApplyCalibration(reading->top, reading->left);
  EXPECT_EQ(Correction(0), QStringLiteral("1.5"));
  EXPECT_EQ(Correction(1), QStringLiteral("-3"));
  // Another paper's corrections stay as they were.
  EXPECT_EQ(run.session.State().adjustments[0][0], U"0");
  EXPECT_EQ(MovedCorrection(-9.5, -3.5), U"-13");
}

}  // namespace
}  // namespace pk
