/*
 * Runs DrawVerticalLayout for the addressee alone and checks each drawn text's position, face and
 * size against the postcard geometry. Postal digits go into boxes along the top, address columns
 * run leftward from x = 90, and the names are centred on the span. Sizes are first fitted so the
 * longest address line fits L and the longer name fits L'. They are then shrunk for each break
 * marker. The printer pass reuses the captions and sizes of the last preview and only turns the
 * coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/text/full_width.h"
#include "layout/text_preparation.h"
#include "layout/vertical_layout.h"
#include "layout_fixture.h"

namespace pk {
namespace {

// Address lines are 20.16 pt (one em 7.112 mm) and names 33.6 pt (11.853 mm) before fitting on
// the medium-size postcard; the span is 148 mm, so L = 98 and L' = 103.
class VerticalAddresseeTest : public LayoutTest {
 protected:
  VerticalAddresseeTest() {
    input.sender = false;
    input.entry.Text1 = {U"123-4567", U"東京都千代田区霞が関", U"1-2-3", U"ABCビル", U"山田太郎",
                         U""};
    input.entry.ComboKeisyou = {U"様", U""};
  }

  std::vector<DrawnText> Draw() { return Run(DrawVerticalLayout); }
};

TEST_F(VerticalAddresseeTest, PostcardPreview) {
  const auto drawn = Draw();

  const struct {
    Text digit;
    double left;
  } boxes[] = {{U"１", 46},    {U"２", 53},    {U"３", 60},   {U"４", 67.66},
               {U"５", 74.32}, {U"６", 80.98}, {U"７", 87.64}};
  // The first three boxes are 7 mm apart and the rest 6.66 mm apart, all at y = 12.5 in a
  // horizontal 15 pt face.
  for (const auto& box : boxes) {
    const DrawnText digit = DrawnOnce(drawn, box.digit);
    EXPECT_TRUE(At(digit, box.left, 12.5));
    EXPECT_EQ(digit.face, U"明朝");
    EXPECT_FALSE(digit.vertical);
    EXPECT_EQ(digit.size, 15);
  }

  const DrawnText line1 = DrawnOnce(drawn, U"東京都千代田区霞が関");
  EXPECT_TRUE(At(line1, 90, 25));
  EXPECT_EQ(line1.face, U"@明朝");
  EXPECT_TRUE(line1.vertical);
  EXPECT_NEAR(line1.size, 20.16, kTolerance);
  // Lines 1 and 2 are 106.7 mm together, more than L: line 2 ends 23.8 mm above the span's end.
  EXPECT_TRUE(At(DrawnOnce(drawn, U"一ー二ー三"), 90 - 7.112, 124.2 - 5 * 7.112));
  EXPECT_TRUE(At(DrawnOnce(drawn, U"ＡＢＣビル"), 90 - 2 * 7.112, 25));
  const DrawnText name = DrawnOnce(drawn, U"山田太郎　様");
  // The name is 6 ems of 11.853 mm, 71.12 mm in all, so centring it on 148 mm puts its top at (148
  // − 71.12) / 2 = 38.44.
  EXPECT_TRUE(At(name, 60, 38.44));
  EXPECT_NEAR(name.size, 33.6, kTolerance);
  EXPECT_EQ(drawn.size(), 11u) << "an empty name 2 draws nothing";

  // The measurers keep the sizes that were used, including name 2's, even though name 2 drew
  // nothing.
  EXPECT_NEAR(measurers.LabelP1[3].FontSize, 20.16, kTolerance);
  EXPECT_NEAR(measurers.LabelP1[5].FontSize, 33.6, kTolerance);
}

TEST_F(VerticalAddresseeTest, PrinterDrawsWhatThePreviewLeftOnItsTurnedPage) {
  Draw();
  input.target = Target::Printer;
  input.OriginX = 3;
  input.OriginY = 5;
  input.entry.Text1[1] = U"別の住所";  // not prepared again: the print follows the preview
  const auto drawn = Run(DrawVerticalLayout);

  // CurrentX = OriginY + y, CurrentY = OriginX + W - x; box digits by their right edge.
  const struct {
    Text digit;
    double right;
  } boxes[] = {{U"１", 50},    {U"２", 57},    {U"３", 64},   {U"４", 71.66},
               {U"５", 78.32}, {U"６", 84.98}, {U"７", 91.64}};
  for (const auto& box : boxes) {
    const DrawnText digit = DrawnOnce(drawn, box.digit);
    // With W = 100, digit 1's right edge of 50 lands at CurrentY = 3 + 100 − 50 = 53 and CurrentX
    // = 5 + 12.5. On the turned page the digits take the vertical face.
    EXPECT_TRUE(At(digit, 5 + 12.5, 3 + 100 - box.right));
    EXPECT_EQ(digit.face, U"@明朝");
    EXPECT_EQ(digit.size, 15);
  }
  const DrawnText line1 = DrawnOnce(drawn, U"東京都千代田区霞が関");
  EXPECT_TRUE(At(line1, 5 + 25, 3 + 100 - 90));
  EXPECT_EQ(line1.face, U"@明朝");
  EXPECT_NEAR(line1.size, 20.16, kTolerance);
  // A separate line 2 ends 23.7 mm above the span's end on the printer.
  EXPECT_TRUE(At(DrawnOnce(drawn, U"一ー二ー三"), 5 + 124.3 - 5 * 7.112, 3 + 100 - (90 - 7.112)));
  // The name's preview top of 38.44 becomes its CurrentX, and its x of 60 becomes 3 + 100 − 60.
  EXPECT_TRUE(At(DrawnOnce(drawn, U"山田太郎　様"), 5 + 38.44, 3 + 40));
  EXPECT_EQ(drawn.size(), 11u);
}

TEST_F(VerticalAddresseeTest, PrinterKeepsTheFittedAndShrunkSizes) {
  input.entry.Text1[1] = U"東京都千代田区霞が関一丁目二番";  // 15 em: fitted
  input.entry.Text1[3] = U"ABC\\nDEF";                       // shrinks the address lines
  input.entry.Text1[5] = U"花子\\n次郎";                     // shrinks the names
  const auto preview = Draw();
  input.target = Target::Printer;
  const auto print = Draw();

  // The printer draws the same texts in the same order, so records can be paired by index.
  ASSERT_EQ(Texts(print), Texts(preview));
  for (size_t i = 0; i < print.size(); ++i) {
    SCOPED_TRACE(ToUtf8(print[i].text));
    EXPECT_EQ(print[i].size, preview[i].size);
  }
  EXPECT_NEAR(measurers.LabelP1[1].FontSize, 20.16 * 98 / (15 * 7.112) * 3 / 4, kTolerance);
  EXPECT_NEAR(measurers.LabelP1[4].FontSize, 33.6 * 2 / 3, kTolerance);
}

TEST_F(VerticalAddresseeTest, AddressLinesShareOneFittedSize) {
  const struct {
    Text line1, line2, line3;
    double size;
  } cases[] = {
      {U"東京都", U"1", U"ビル", 20.16},
      // 15 em, 16 em and 17 em against L = 98 mm: the longest sets the size of all three.
      {U"東京都千代田区霞が関一丁目二番", U"1", U"ビル", 20.16 * 98 / (15 * 7.112)},
      {U"東京都千代田区霞が関一丁目二番", U"1234567890123456", U"ビル", 20.16 * 98 / (16 * 7.112)},
      {U"東京都", U"1", U"ABCDEFGHIJKLMNOPQ", 20.16 * 98 / (17 * 7.112)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.line1 + U"|" + c.line2 + U"|" + c.line3));
    input.entry.Text1[1] = c.line1;
    input.entry.Text1[2] = c.line2;
    input.entry.Text1[3] = c.line3;
    const auto drawn = Draw();
    // All three address lines share the size fitted to the longest. For example, 16 ems give 20.16
    // × 98 / 113.792 ≈ 17.36 pt.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(measurers.LabelP1[i].FontSize, c.size, kTolerance);
    EXPECT_NEAR(DrawnOnce(drawn, ToFullWidth(c.line3)).size, c.size, kTolerance);
  }
}

TEST_F(VerticalAddresseeTest, LinesOneAndTwoJoinOnlyWhenShorterThanTheFitLength) {
  input.entry.Text1[1] = U"東京都港";
  input.entry.Text1[2] = U"青山一丁目";
  Measurers probe(&shaper);
  PrepareAddresseeTexts(input, probe);
  // A separate Measurers gives the widths and leaves the fixture's labels untouched; the two lines
  // together are 9 ems, 64.008 mm.
  const double together = probe.LabelP1[1].Width() + probe.LabelP1[2].Width();

  // L = H - 50 is exactly the two lines' length: they stay apart.
  input.H = together + 50;
  auto drawn = Draw();
  EXPECT_TRUE(At(DrawnOnce(drawn, U"東京都港"), 90, 25));
  EXPECT_TRUE(At(DrawnOnce(drawn, U"青山一丁目"), 90 - 7.112, input.H - 23.8 - 5 * 7.112));

  input.H = together + 50.01;
  drawn = Draw();
  EXPECT_TRUE(At(DrawnOnce(drawn, U"東京都港青山一丁目"), 90, 25));
}

TEST_F(VerticalAddresseeTest, BreaksInLine3ShrinkEveryAddressLineAndAddColumns) {
  input.entry.Text1[1] = U"東京都";
  input.entry.Text1[2] = U"";
  const struct {
    Text line3;
    double size;
    std::vector<Text> pieces;
  } cases[] = {
      {U"ABC\\nDEF", 20.16 * 3 / 4, {U"ＡＢＣ", U"ＤＥＦ"}},
      {U"A\\nB\\nC", 20.16 * 3 / 5, {U"Ａ", U"Ｂ", U"Ｃ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.line3));
    input.entry.Text1[3] = c.line3;
    const auto drawn = Draw();
    const double breadth = Em(c.size);
    EXPECT_NEAR(DrawnOnce(drawn, U"東京都").size, c.size, kTolerance);
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const DrawnText piece = DrawnOnce(drawn, c.pieces[i]);
      EXPECT_TRUE(At(piece, 90 - 2 * breadth - static_cast<double>(i) * breadth, 25));
      EXPECT_NEAR(piece.size, c.size, kTolerance);
    }
  }
}

TEST_F(VerticalAddresseeTest, LongerNameIsCentredAndTheOtherEndsWithIt) {
  struct Column {
    Text text;
    double x, y;
  };
  const struct {
    const char* what;
    Text name1, name2, honorific2;
    double size;
    std::vector<Column> columns;
  } cases[] = {
      {"name 1 longer",
       U"山田太郎",
       U"花子",
       U"様",
       33.6,
       {{U"山田太郎　様", 60, 38.44}, {U"花子　様", 48.147, 62.147}}},
      {"name 2 longer",
       U"山田",
       U"山田花子",
       U"様",
       33.6,
       {{U"山田　様", 60, 62.147}, {U"山田花子　様", 48.147, 38.44}}},
      {"one break: two thirds",
       U"山田",
       U"太郎\\n花子",
       U"様",
       22.4,
       {{U"山田　様", 60, 58.196}, {U"太郎　様", 52.098, 58.196}, {U"花子　様", 44.196, 58.196}}},
      {"two breaks: one half",
       U"山田",
       U"太郎\\n花子\\n次郎",
       U"様",
       16.8,
       {{U"山田　様", 60, 62.147},
        {U"太郎　様", 54.073, 62.147},
        {U"花子　様", 48.147, 62.147},
        {U"次郎　様", 42.22, 62.147}}},
      {"name 1 longer than a broken name 2 without honorific",
       U"山田太郎",
       U"花子\\n次郎",
       U"",
       22.4,
       {{U"山田太郎　様", 60, 50.293}, {U"花子　", 52.098, 74.0}, {U"次郎", 44.196, 81.902}}},
      {"name fitted to L'",
       U"山田太郎花子次郎三郎",
       U"",
       U"",
       33.6 * 103 / (12 * 11.853333),
       {{U"山田太郎花子次郎三郎　様", 60, 22.5}}},
  };
  // With one break the names drop to 22.4 pt, 7.902 mm per em. The longest column, 4 ems or 31.61
  // mm, is centred at (148 − 31.61) / 2 = 58.196, and each later column is one em further left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    input.entry.Text1[4] = c.name1;
    input.entry.Text1[5] = c.name2;
    input.entry.ComboKeisyou[1] = c.honorific2;
    const auto drawn = Draw();
    EXPECT_NEAR(measurers.LabelP1[4].FontSize, c.size, kTolerance);
    EXPECT_NEAR(measurers.LabelP1[5].FontSize, c.size, kTolerance);
    for (const Column& column : c.columns) {
      const DrawnText name = DrawnOnce(drawn, column.text);
      // In the fitted case 12 ems overflow L' = 103, so the size becomes 33.6 × 103 / 142.24 ≈
      // 24.33 pt and the column starts at (148 − 103) / 2 = 22.5.
      EXPECT_TRUE(At(name, column.x, column.y));
      EXPECT_NEAR(name.size, c.size, kTolerance);
    }
    // Ten texts besides the names: seven box digits and three address lines.
    EXPECT_EQ(drawn.size(), 10 + c.columns.size());
  }
}

TEST_F(VerticalAddresseeTest, SpanFollowsSenderShiftAndSpanAdjustment) {
  const struct {
    int paperIndex;
    float senderShift;
    short spanAdjust;
    double span;
  } cases[] = {
      {0, 0, 0, 148},
      {0, 5, 0, 153},
      {1, -14, -12, 146},  // the New Year card with no adjustment of its own: H - 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    input.paperIndex = c.paperIndex;
    input.SenderShift = c.senderShift;
    input.AddresseeSpanAdjust = c.spanAdjust;
    const auto drawn = Draw();
    EXPECT_TRUE(At(DrawnOnce(drawn, U"山田太郎　様"), 60, (c.span - 6 * 11.853333) / 2));
    EXPECT_TRUE(At(DrawnOnce(drawn, U"一ー二ー三"), 90 - 7.112, c.span - 23.8 - 5 * 7.112));
  }
}

TEST_F(VerticalAddresseeTest, LaysOutOnTheSizeTheCallerGives) {
  // The square No. 2 envelope is laid out on A4: the caller puts 210 x 297 in W and H.
  input.paperIndex = 12;
  input.W = 210;
  input.H = 297;
  input.entry.Text1[2] = U"";
  input.entry.Text1[3] = U"";
  const auto drawn = Draw();
  EXPECT_TRUE(At(DrawnOnce(drawn, U"〒一二三ー四五六七"), 0.97 * 210, 25));
  EXPECT_TRUE(At(DrawnOnce(drawn, U"東京都千代田区霞が関"), 189, 25));
  const DrawnText name = DrawnOnce(drawn, U"山田太郎　様");
  // The name's x is 0.6 × W = 126 and its size 33.6 × 210 / 100 = 70.56 pt, 24.892 mm per em. Its
  // 6 ems centred on 297 therefore start at (297 − 149.35) / 2 = 73.824.
  EXPECT_TRUE(At(name, 126, 73.824));
  EXPECT_NEAR(name.size, 70.56, kTolerance);
}

TEST_F(VerticalAddresseeTest, PostalCodeGoesIntoTheBoxesOrIntoAColumn) {
  input.entry.Text1 = {};
  input.entry.ComboKeisyou = {};
  const double boxes[] = {46, 53, 60, 67.66, 74.32, 80.98, 87.64};
  const struct {
    int paperIndex;
    Text code;
    bool autoKanjiCancel;
    std::vector<Text> drawn;
  } cases[] = {
      {0, U"123-4567", false, {U"１", U"２", U"３", U"４", U"５", U"６", U"７"}},
      {4, U"1234567", false, {U"１", U"２", U"３", U"４", U"５", U"６", U"７"}},
      // A typed "〒" takes box 1 and pushes every digit one box on; the last falls away.
      {0, U"〒123-4567", false, {U"〒", U"１", U"２", U"３", U"４", U"５", U"６"}},
      {0, U"12", false, {U"１", U"２"}},
      {6, U"123-4567", false, {U"〒一二三ー四五六七"}},
      {6, U"123-4567", true, {U"〒１２３ー４５６７"}},
      {6, U"", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code) + " on paper " + std::to_string(c.paperIndex));
    input.paperIndex = c.paperIndex;
    // W is 119 for paper 6 and 100 for the others, matching the expected x values below.
    input.W = c.paperIndex == 6 ? 119 : 100;
    input.autoKanjiCancel = c.autoKanjiCancel;
    input.entry.Text1[0] = c.code;
    const auto drawn = Draw();
    // Papers 0 and 4 put one full-width digit in each box, skipping the dash, and a short code
    // fills only the first boxes. Paper 6 prefixes "〒" and follows autoKanjiCancel like the other
    // captions.
    ASSERT_EQ(Texts(drawn), c.drawn);
    for (size_t i = 0; i < drawn.size(); ++i)
      EXPECT_TRUE(c.paperIndex == 6 ? At(drawn[i], 0.97 * 119, 25) : At(drawn[i], boxes[i], 12.5));
  }
}

TEST_F(VerticalAddresseeTest, FitLengthsOfZeroOrLessLeaveTheSizesAlone) {
  input.entry.Text1[2] = U"";  // an empty line would otherwise be divided by
  for (float senderShift : {-98.0f, -120.0f}) {
    SCOPED_TRACE(senderShift);
    // A shift of −98 leaves L = 148 − 98 − 50 = 0, and −120 makes it negative, so the address
    // sizes stay at 20.16 pt. The names' L' is 5 mm in the first case and negative in the second.
    input.SenderShift = senderShift;
    const auto drawn = Draw();
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(measurers.LabelP1[i].FontSize, 20.16, kTolerance);
    const double namesFit = 148 + senderShift - 45;
    const double nameSize = namesFit > 0 ? 33.6 * namesFit / (6 * 11.853333) : 33.6;
    EXPECT_NEAR(measurers.LabelP1[4].FontSize, nameSize, kTolerance);
    for (const DrawnText& text : drawn) {
      // Every drawn coordinate must stay finite and every size positive, for both shifts.
      EXPECT_TRUE(std::isfinite(text.x) && std::isfinite(text.y));
      EXPECT_GT(text.size, 0);
    }
  }
}

}  // namespace
}  // namespace pk
