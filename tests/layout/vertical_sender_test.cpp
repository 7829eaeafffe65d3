/*
 * Runs DrawVerticalLayout for the sender alone. Postal digits go into small horizontal boxes below
 * the block, and columns run right to left from R, each ending on B. One table of postcard columns
 * is checked three times: on the preview, through the printer's turned coordinates, and when the
 * printer draws the last preview's captions for an entry changed since.
 */
#include <gtest/gtest.h>

#include "layout/vertical_layout.h"
#include "layout_fixture.h"

namespace pk {
namespace {

// On the medium-size postcard the postal code and address lines are 11.76 pt, the names
// 15.12 pt and the last field 8.4 pt; the first column's right edge R is 33 mm and every column
// ends on B = 133 mm.
class VerticalSenderTest : public LayoutTest {
 protected:
  VerticalSenderTest() {
    input.addressee = false;
    input.entry.Text2 = {U"〒123-4567", U"東京都港区1-2", U"青山ビル3F",
                         U"山田太郎",   U"花子",          U"03-1234-5678"};
  }

  std::vector<DrawnText> Draw() { return Run(DrawVerticalLayout); }
};

struct Column {
  Text text;
  double x, y, size;
};

const Column kPostcardColumns[] = {
    {U"東京都港区一ー二", 28.851, 99.811, 11.76},
    {U"青山ビル三Ｆ", 24.703, 108.108, 11.76},
    {U"山田太郎", 20.554, 111.664, 15.12},
    {U"花子", 15.22, 122.332, 15.12},
    {U"〇三ー一二三四ー五六七八", 9.886, 97.44, 8.4},
};

const Text kDigits[] = {U"１", U"２", U"３", U"４", U"５", U"６", U"７"};

TEST_F(VerticalSenderTest, PostcardPreview) {
  const auto drawn = Draw();
  // The box lefts sit at y = 137, below B. The typed "〒" takes no box, so the twelve texts are
  // seven digits and five columns.
  const double lefts[] = {7.6, 11.7, 15.8, 20.7, 24.8, 28.9, 33.0};
  for (int i = 0; i < 7; ++i) {
    const DrawnText digit = DrawnOnce(drawn, kDigits[i]);
    EXPECT_TRUE(At(digit, lefts[i], 137));
    EXPECT_EQ(digit.face, U"明朝");
    EXPECT_NEAR(digit.size, 11.76, kTolerance);
  }
  for (const Column& column : kPostcardColumns) {
    const DrawnText text = DrawnOnce(drawn, column.text);
    EXPECT_TRUE(At(text, column.x, column.y));
    EXPECT_NEAR(text.size, column.size, kTolerance);
    EXPECT_EQ(text.face, U"@明朝");
  }
  EXPECT_EQ(drawn.size(), 12u);
}

TEST_F(VerticalSenderTest, PrinterPositionsOnItsTurnedPage) {
  Draw();
  input.target = Target::Printer;
  input.OriginX = 3;
  input.OriginY = 5;
  const auto drawn = Draw();
  const double rights[] = {9.8, 13.9, 18.0, 22.9, 27.0, 31.1, 35.2};
  for (int i = 0; i < 7; ++i) {
    const DrawnText digit = DrawnOnce(drawn, kDigits[i]);
    // This is the same turn as for the addressee: CurrentX = 5 + y and CurrentY = 3 + 100 − right
    // edge, with each digit's right edge 2.2 mm past its left.
    EXPECT_TRUE(At(digit, 5 + 137, 3 + 100 - rights[i]));
    EXPECT_EQ(digit.face, U"@明朝");
  }
  for (const Column& column : kPostcardColumns)
    EXPECT_TRUE(At(DrawnOnce(drawn, column.text), 5 + column.y, 3 + 100 - column.x));
  EXPECT_EQ(drawn.size(), 12u);
}

TEST_F(VerticalSenderTest, EnvelopePostalCodeIsAColumnLevelWithLine1) {
  input.paperIndex = 4;
  input.W = 120;
  input.H = 235;
  const auto drawn = Draw();
  // R = 39.6, B = 220; the typed "〒" is the only one.
  const DrawnText code = DrawnOnce(drawn, U"〒一二三ー四五六七");
  EXPECT_TRUE(At(code, 39.6, 180.173));
  EXPECT_NEAR(code.size, 14.112, kTolerance);
  EXPECT_TRUE(At(DrawnOnce(drawn, U"東京都港区一ー二"), 39.6 - Em(14.112), 180.173));
  EXPECT_EQ(drawn.size(), 6u);
}

TEST_F(VerticalSenderTest, OnlyTheLargeSizeMovesTheBlockRight) {
  const struct {
    int paperIndex;
    double W, H;
    float fontScale;
    double right;
  } cases[] = {
      {0, 100, 148, 1.0f, 33},     {0, 100, 148, 1.2f, 33},    {0, 100, 148, 1.4f, 37},
      {2, 90, 205, 1.25f, 30.7},   {4, 120, 235, 1.25f, 40.6}, {4, 120, 235, 1.2f, 39.6},
      {6, 119, 197, 1.25f, 43.27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.paperIndex) + " at " + std::to_string(c.fontScale));
    input.paperIndex = c.paperIndex;
    input.W = c.W;
    input.H = c.H;
    input.FontScale = c.fontScale;
    const DrawnText line1 = DrawnOnce(Draw(), U"東京都港区一ー二");
    // On paper 0 the block's right edge stays at 33 for scales 1.0 and 1.2 and moves 4 mm right at
    // 1.4. On paper 4, a scale of 1.25 puts it 1 mm right of where 1.2 does.
    EXPECT_NEAR(line1.x + Em(line1.size), c.right, kTolerance);
  }
}

TEST_F(VerticalSenderTest, SenderShiftMovesEveryColumnAndDigitDown) {
  const auto before = Draw();
  input.SenderShift = 5;
  const auto after = Draw();
  ASSERT_EQ(Texts(after), Texts(before));
  // SenderShift adds to every y, leaves every x alone and keeps the drawing order.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(At(after[i], before[i].x, before[i].y + 5));
}

TEST_F(VerticalSenderTest, AllEmptySenderDrawsNothingAndThePrinterSkipsIt) {
  const auto entry = input.entry;
  input.entry.Text2 = {};
  EXPECT_TRUE(Draw().empty());

  // The printer would draw the last preview's texts, but not for a sender left empty since.
  input.entry = entry;
  Draw();
  input.target = Target::Printer;
  input.entry.Text2 = {};
  EXPECT_TRUE(Draw().empty());

  input.entry.Text2[5] = U"x";
  const auto drawn = Draw();
  // These are the preview's captions: field 5 now holds "x", yet its old column is still drawn.
  for (const Column& column : kPostcardColumns) DrawnOnce(drawn, column.text);
  EXPECT_EQ(drawn.size(), 5u) << "no box digits without a postal code";
}

}  // namespace
}  // namespace pk
