#include "layout/horizontal_layout.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace pk {
namespace {

// On the medium-size postcard the addressee's address lines are 16.128 pt (one em 5.6896 mm),
// its names 20.16 pt (7.112 mm), the sender's names 16.128 pt and its other lines 10.08 pt
// (3.556 mm).
class HorizontalLayoutTest : public LayoutTest {
 protected:
  HorizontalLayoutTest() {
    input.entry.Text1 = {U"123-4567", U"東京都港区", U"1-2-3", U"", U"山田", U""};
    input.entry.ComboKeisyou = {U"様", U""};
    input.entry.Text2 = {U"123-4567", U"東京都港区", U"", U"山田", U"", U""};
  }

  std::vector<DrawnText> Draw() { return Run(DrawHorizontalLayout); }
};

struct Line {
  Text text;
  double x, y, size;
};

void ExpectLines(const std::vector<DrawnText>& drawn, const std::vector<Line>& expected) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].text, expected[i].text);
    EXPECT_TRUE(At(drawn[i], expected[i].x, expected[i].y));
    EXPECT_NEAR(drawn[i].size, expected[i].size, kTolerance);
    EXPECT_EQ(drawn[i].face, U"明朝");
    EXPECT_FALSE(drawn[i].vertical);
  }
}

// The postal code "123-4567" is the widest addressee line (45.517 mm), so the block starts at
// x = 27.242; the sender's widest line is 28.448 mm and ends 10 mm from the right edge.
std::vector<Line> PostcardLines(double dx, double dy, double boxCorrection) {
  std::vector<Line> lines;
  const Text digits[] = {U"１", U"２", U"３", U"４", U"５", U"６", U"７"};
  const double lefts[] = {51, 58, 65, 72.66, 79.32, 85.98, 92.64};
  lines.reserve(std::size(digits));
  for (int k = 0; k < 7; ++k)
    lines.push_back({digits[k], dx + lefts[k] - boxCorrection, dy + 12.5, 15});
  const double x0 = dx + 27.2416;
  const double x1 = dx + 61.552;
  const std::vector<Line> rest = {
      {U"", x0, dy + 44.4, 16.128},
      {U"東京都港区", x0, dy + 50.0896, 16.128},
      {U"1-2-3", x0, dy + 55.7792, 16.128},
      {U"", x0, dy + 61.4688, 16.128},
      {U"山田　様", x0, dy + 67.1584, 20.16},
      {U"123-4567", x1, dy + 118.4, 10.08},
      {U"東京都港区", x1, dy + 121.956, 10.08},
      {U"", x1, dy + 125.512, 10.08},
      {U"山田", x1, dy + 129.068, 16.128},
      {U"", x1, dy + 134.7576, 16.128},
      {U"", x1, dy + 140.4472, 10.08},
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

TEST_F(HorizontalLayoutTest, PostcardPreview) {
  ExpectLines(Draw(), PostcardLines(0, 0, 5));
}

TEST_F(HorizontalLayoutTest, PrinterDrawsThePreviewsTextsAtSizesWorkedOutAgain) {
  Draw();
  input.target = Target::Printer;
  input.OriginX = 3;
  input.OriginY = 5;
  input.entry.Text1[1] = U"別の住所";  // not prepared again
  input.entry.Text2[1] = U"別の住所";
  measurers.LabelP1[1].FontSize = 99;  // but sized again
  measurers.LabelP2[3].FontSize = 99;
  ExpectLines(Draw(), PostcardLines(3, 5, 8.5));
}

TEST_F(HorizontalLayoutTest, WidestLineShrinksTheBlockToTheLimitKeepingTheRatio) {
  const struct {
    int paperIndex;
    double W, H;
    Text line1;
    double limit;
  } cases[] = {
      {0, 100, 148, U"東京都千代田区霞が関一丁", 50},
      {2, 90, 205, U"東京都千代田区霞が関一丁目二", 63},
      {11, 216, 277, U"東京都千代田区霞が関一丁", 108},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paperIndex);
    input.paperIndex = c.paperIndex;
    input.W = c.W;
    input.H = c.H;
    input.entry.Text1 = {U"", c.line1, U"", U"", U"山田", U""};
    const DrawnText line1 = DrawnOnce(Draw(), c.line1);
    EXPECT_NEAR(line1.x, (c.W - c.limit) / 2, kTolerance);
    EXPECT_NEAR(static_cast<double>(c.line1.size()) * Em(line1.size), c.limit, kTolerance);
    for (int i = 0; i <= 3; ++i)
      EXPECT_NEAR(measurers.LabelP1[i].FontSize, 0.8 * measurers.LabelP1[4].FontSize, 1e-9);
    EXPECT_EQ(measurers.LabelP1[5].FontSize, measurers.LabelP1[4].FontSize);
  }
}

TEST_F(HorizontalLayoutTest, Name2EndsWhereName1Ends) {
  input.entry.Text1[0] = U"";
  input.entry.Text1[1] = U"";
  input.entry.Text1[2] = U"";
  input.entry.ComboKeisyou = {U"様", U"様"};
  const struct {
    Text name1, name2, last;
    double lastX;
  } cases[] = {
      {U"山田太郎", U"花子", U"花子　様", 42.888},  // block from 28.664, name 1 six em long
      {U"山田", U"山田花子", U"山田花子　様", 14.44},
      {U"", U"花子", U"花子　様", 35.776 - 4 * 7.112},  // ends at the block's left edge
      {U"山田", U"", U"山田　様", 35.776},              // an empty name 2 takes no line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name1 + U"|" + c.name2));
    input.entry.Text1[4] = c.name1;
    input.entry.Text1[5] = c.name2;
    const auto drawn = Draw();
    const auto addressee = std::vector<DrawnText>(drawn.begin(), drawn.end() - 6);
    ASSERT_FALSE(addressee.empty());
    EXPECT_EQ(addressee.back().text, c.last);
    EXPECT_NEAR(addressee.back().x, c.lastX, kTolerance);
  }
}

TEST_F(HorizontalLayoutTest, PostalCodeInBoxesOrAsTheFirstLine) {
  input.sender = false;
  const struct {
    const char* what;
    int paperIndex;
    double W, H;
    bool landscape, postalCodeAbove;
    Text code;
    int boxDigits;
    Text first;
    double top, line1Y;
  } cases[] = {
      {"postcard", 0, 100, 148, false, false, U"123-4567", 7, U"", 44.4, 50.0896},
      {"postal code above", 0, 100, 148, false, true, U"123-4567", 0, U"〒123-4567", 44.4, 50.0896},
      {"square envelope", 11, 216, 277, false, false, U"123-4567", 0, U"〒123-4567", 83.1, 93.3413},
      {"square envelope, no code", 11, 216, 277, false, false, U"", 0, U"東京都", 83.1, 83.1},
      {"wide envelope", 3, 205, 90, true, false, U"123-4567", 0, U"〒123-4567", 27, 32.8318},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    input.paperIndex = c.paperIndex;
    input.W = c.W;
    input.H = c.H;
    input.landscape = c.landscape;
    input.postalCodeAbove = c.postalCodeAbove;
    input.entry.Text1 = {c.code, U"東京都", U"", U"", U"", U""};
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), c.boxDigits + (c.code.empty() ? 4u : 5u));
    const DrawnText& first = drawn[c.boxDigits];
    EXPECT_EQ(first.text, c.first);
    EXPECT_NEAR(first.y, c.top, kTolerance);
    EXPECT_NEAR(DrawnOnce(drawn, U"東京都").y, c.line1Y, kTolerance);
  }
}

TEST_F(HorizontalLayoutTest, WidePaperIsSmallerShiftedLeftAndItsSenderHigher) {
  input.paperIndex = 3;
  input.W = 205;
  input.H = 90;
  input.landscape = true;
  input.SenderShift = 2;
  input.entry.Text1 = {U"", U"東京都港区", U"", U"", U"山田", U""};
  input.entry.Text2 = {U"", U"", U"", U"山田", U"", U""};
  const auto drawn = Draw();
  // 0.6 of the base: lines 16.531 pt and names 20.664 pt, both 29.159 mm long here.
  const double x0 = (205 - 5 * Em(16.5312)) / 2 - 20;
  const DrawnText line1 = DrawnOnce(drawn, U"東京都港区");
  EXPECT_TRUE(At(line1, x0, 27));
  EXPECT_NEAR(line1.size, 16.5312, kTolerance);
  EXPECT_NEAR(DrawnOnce(drawn, U"山田　様").size, 20.664, kTolerance);
  const DrawnText sender = DrawnOnce(drawn, U"山田");
  EXPECT_TRUE(At(sender, 205 - 2 * Em(16.5312) - 10, 58.5 + 2 + 3 * Em(10.332)));
}

TEST_F(HorizontalLayoutTest, TextsAreSetAsTyped) {
  input.entry.Text1[0] = U"";
  const struct {
    size_t field;
    Text typed, honorific, drawn;
  } cases[] = {
      {1, U"1?2", U"", U"1-2"},  // a character lost to the code page
      {4, U"yamada", U"", U"yamada"},
      {4, U"yamada", U"様", U"ｙａｍａｄａ　様"},
      {4, U"ya?da", U"様", U"ｙａ？ｄａ　様"},
      {4, U"", U"様", U""},  // the honorific alone is not drawn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed) + "|" + ToUtf8(c.honorific));
    input.entry.Text1[c.field] = c.typed;
    input.entry.ComboKeisyou[0] = c.honorific;
    EXPECT_EQ(Draw()[c.field].text, c.drawn);
  }
  input.entry.Text2[2] = U"1-2?";
  EXPECT_EQ(Draw()[5 + 2].text, U"1-2?") << "the sender is not converted";
}

}  // namespace
}  // namespace pk
