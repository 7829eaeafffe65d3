#include "platform/paper_page.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QRectF>
#include <set>

#include "platform/typesetting/qt_text_shaper.h"

namespace pk {
namespace {

constexpr double kPixelsPerMm = 10;
// Half a pixel of antialiasing at either edge, plus one pixel of rounding.
constexpr double kInkTolerance = 0.2;

class PaperPageTest : public testing::Test {
 protected:
  PaperPageTest() : page_(shaper_) { page_.Reset(80, 120, kPixelsPerMm); }

  // Draws `text` at (x, y) on a blank page and returns the box of its ink in millimetres.
  QRectF InkOf(TextView face, double points, double x, double y, TextView text) {
    page_.Reset(80, 120, kPixelsPerMm);
    page_.FontName = face;
    page_.FontSize = points;
    page_.CurrentX = x;
    page_.CurrentY = y;
    page_.Print(text);
    return Ink();
  }

  // The box of the pixels darker than mid-grey, in millimetres.
  QRectF Ink() const {
    const QImage& image = page_.Image();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    if (right < 0) return {};
    return QRectF(QPointF(left, top) / kPixelsPerMm, QPointF(right, bottom) / kPixelsPerMm);
  }

  QtTextShaper shaper_;
  PaperPage page_;
};

TEST_F(PaperPageTest, ResetGivesAWhitePageOfThePaperSize) {
  EXPECT_EQ(page_.Image().size(), QSize(800, 1200));
  InkOf(U"@IPAexMincho", 20, 40, 10, U"東京");
  ASSERT_FALSE(Ink().isNull());
  page_.Reset(80, 120, kPixelsPerMm);
  EXPECT_TRUE(Ink().isNull());
  page_.Reset(100, 148, 3.8);
  EXPECT_EQ(page_.Image().size(), QSize(380, 562));
  EXPECT_EQ(page_.PixelsPerMm(), 3.8);
  EXPECT_TRUE(Ink().isNull());
}

// The preview frame shows the page through a pixmap made from it. Each redraw clears the page
// while the frame still shows the last one: the frame must keep its picture, the page must come
// out white, and the page must not be copied for it, so its pixels live in two buffers at most.
TEST_F(PaperPageTest, ClearingThePageLeavesTheFramesPictureAndCopiesNothing) {
  std::set<qint64> buffers;
  QPixmap frame;
  for (const TextView name : {U"東京", U"大阪", U"札幌", U"福岡"}) {
    InkOf(U"@IPAexMincho", 20, 40, 10, name);
    ASSERT_FALSE(Ink().isNull());
    const QImage drawn = page_.Image().copy();
    buffers.insert(page_.Image().cacheKey() >> 32);
    frame = QPixmap::fromImage(page_.Image());
    page_.Reset(80, 120, kPixelsPerMm);
    EXPECT_TRUE(Ink().isNull());
    EXPECT_EQ(frame.toImage().convertToFormat(drawn.format()), drawn) << ToUtf8(name);
  }
  EXPECT_LE(buffers.size(), 2u);
}

TEST_F(PaperPageTest, ColumnRunsDownFromItsTopRightCorner) {
  const double x = 50, y = 20, points = 20;
  const double em = points * kMillimetresPerPoint;
  const QRectF first = InkOf(U"@IPAexMincho", points, x, y, U"東　");
  const QRectF second = InkOf(U"@IPAexMincho", points, x, y, U"　東");
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_LE(first.bottom(), second.top());
  EXPECT_NEAR(second.top() - first.top(), em, kInkTolerance);
  for (const QRectF& ink : {first, second}) {
    EXPECT_GE(ink.left(), x - em);
    EXPECT_LE(ink.right(), x);
    EXPECT_GE(ink.top(), y);
    EXPECT_NEAR(ink.center().x(), x - em / 2, em / 10);
  }
  EXPECT_LE(second.bottom(), y + 2 * em);
}

// Rules in a column join into one line as long as the column measures; one of the marks between
// them is turned, and the turned one takes its own width along the column.
TEST_F(PaperPageTest, ColumnIsDrawnAsLongAsItMeasures) {
  const double x = 50, y = 10, points = 24;
  for (TextView text : {U"──────", U"───A───", U"──－──"}) {
    const QRectF ink = InkOf(U"@IPAexMincho", points, x, y, text);
    EXPECT_NEAR(ink.top(), y, kInkTolerance) << ToUtf8(text);
    EXPECT_NEAR(ink.height(), shaper_.LineLength(U"@IPAexMincho", points, text), kInkTolerance)
        << ToUtf8(text);
  }
}

TEST_F(PaperPageTest, DashWithoutAVerticalFormLiesAlongTheColumn) {
  const QRectF column = InkOf(U"@IPAexMincho", 30, 50, 10, U"－");
  EXPECT_GT(column.height(), 5 * column.width());
  const QRectF line = InkOf(U"IPAexMincho", 30, 10, 10, U"－");
  EXPECT_GT(line.width(), 5 * line.height());
}

TEST_F(PaperPageTest, LineRunsRightFromItsTopLeftCornerAsLongAsItMeasures) {
  const double x = 10, y = 30, points = 10.5;
  const QRectF ink = InkOf(U"IPAexGothic", points, x, y, U"─────東");
  EXPECT_NEAR(ink.left(), x, kInkTolerance);
  EXPECT_GE(ink.top(), y);
  EXPECT_LE(ink.bottom(), y + shaper_.LineHeight(U"IPAexGothic", points));
  const QRectF rules = InkOf(U"IPAexGothic", points, x, y, U"───────");
  EXPECT_NEAR(rules.width(), shaper_.LineLength(U"IPAexGothic", points, U"───────"), kInkTolerance);
}

TEST_F(PaperPageTest, PrintMovesDownOneLineOfTheCurrentFace) {
  page_.FontName = U"@IPAexGothic";
  page_.FontSize = 13.5;
  page_.CurrentY = 5;
  EXPECT_DOUBLE_EQ(page_.TextHeight(U"東"), shaper_.LineHeight(U"@IPAexGothic", 13.5));
  page_.Print(U"");
  EXPECT_DOUBLE_EQ(page_.CurrentY, 5 + shaper_.LineHeight(U"@IPAexGothic", 13.5));
}

}  // namespace
}  // namespace pk
