/*
 * Tests the printer set-up for horizontal and vertical printing. SetUpPrinterHorizontal and
 * SetUpPrinterVertical take a PageSetUpInput and set orientation and paper size, or a user width
 * and height in twips, on a PrinterPage. They return a PageSetUpResult with the origins, the
 * sender shift and whether the layout goes on A4. FakePrinter records every setting and reports an
 * A4 drawable page, so each expected origin can be traced by hand from the case's numbers.
 */
#include "core/card/page_setup.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// A printer that takes every value and reports the full A4 sheet as its drawable page.
class FakePrinter : public PrinterPage {
 public:
  // Each setter stores its value and reports success, so the set-up functions never meet a refused
  // setting here.
  bool SetOrientation(int value) override {
    orientation = value;
    return true;
  }
  bool SetPaperSize(int code) override {
    paperSize = code;
    return true;
  }
  // Setting a width or height also switches paperSize to kPaperUser, so the recorded paper is
  // kPaperUser whenever a user size was the last thing set.
  bool SetWidth(long twips) override {
    width = twips;
    paperSize = kPaperUser;
    return true;
  }
  bool SetHeight(long twips) override {
    height = twips;
    paperSize = kPaperUser;
    return true;
  }
  // The drawable page is 210 by 297 with the sides swapped in landscape. These are the figures the
  // A4 centring terms in the expected values subtract from, such as (210 - 142) / 2.
  double ScaleWidth() override { return orientation == kLandscape ? 297 : 210; }
  double ScaleHeight() override { return orientation == kLandscape ? 210 : 297; }

  int orientation = 0;
  int paperSize = 0;
  long width = 0;
  long height = 0;
};

// Copies the arguments into the same-named fields. T defaults to 0, and feedEntry is "009 A4" when
// m is 4 or more and the Auto-1 entry below that.
PageSetUpInput Paper(int p, double W, double H, double F, bool L, int m, int T = 0) {
  PageSetUpInput in;
  in.p = p;
  in.W = W;
  in.H = H;
  in.F = F;
  in.L = L;
  in.m = m;
  in.T = T;
  in.feedEntry = m >= 4 ? U"009 A4" : U"000 Auto-1";
  return in;
}

TEST(PageSetUp, TwipsRoundHalvesToEven) {
  // Twips(0.5 / kTwipsPerMm) is exactly half a twip and rounds to 0, while one and a half twips
  // round to 2, the even neighbour in both cases.
  EXPECT_EQ(Twips(110), 6236);
  EXPECT_EQ(Twips(158), 8957);
  EXPECT_EQ(Twips(0.5 / kTwipsPerMm), 0);
  EXPECT_EQ(Twips(1.5 / kTwipsPerMm), 2);
  // FeedEntryCode reads an entry's leading whole number, so "009 A4" gives 9 and an entry with no
  // leading digits gives 0.
  EXPECT_EQ(FeedEntryCode(U"009 A4"), 9);
  EXPECT_EQ(FeedEntryCode(U"1043 Postcard"), 1043);
  EXPECT_EQ(FeedEntryCode(U"A4"), 0);
  // A number no paper code can be is no code at all.
  for (const char32_t* entry : {U"99999999999 A4", U"32768 A4", U"-9 A4", U"0 A4", U"1e9 A4"})
    EXPECT_EQ(FeedEntryCode(entry), 0) << ToUtf8(entry);
  // 32767 is accepted as a code, while 32768 just above it gives 0.
  EXPECT_EQ(FeedEntryCode(U"32767 A4"), 32767);
}

// The net results of the horizontal set-up for the usual cases, corrections av 1, ah 2, as 3.
TEST(PageSetUp, HorizontalNetResults) {
  const struct {
    const char* name;
    PageSetUpInput in;
    int paper, orientation;
    double originY, originX, sender;
  } cases[] = {
      {"Auto-1 upright", Paper(7, 142, 205, 25, false, 0), kPaperUser, 1, 1 + 25 - 5, 2 - 2, 3},
      {"Auto-1 wide", Paper(3, 205, 90, 20, true, 0), kPaperUser, 2, 1 + 5, 2 + 20 - 7, 3},
      {"Auto-2 upright", Paper(7, 142, 205, 25, false, 1), kPaperA4, 1, 1 + 25 - 5,
       2 + 1 + (210 - 142) / 2.0, 3},
      {"Auto-3 wide", Paper(5, 235, 120, 25, true, 2), kPaperA4, 2, 1 - 5 + (210 - 120) / 2.0,
       2 + 25 - 2, 3},
      {"NoSetting upright", Paper(7, 142, 205, 25, false, 3), 0, 1, 1 + 25 - 5, 2 - 4, 3},
      {"NoSetting wide", Paper(13, 162, 114, 0, true, 3), 0, 2, 1 - 5 + 210 - 114, 2 - 4, 3},
      {"printer paper upright", Paper(7, 142, 205, 25, false, 4), 9, 1, 1 - 2, 2 - 1, 3},
      {"printer paper wide", Paper(14, 148, 98, 0, true, 4), 9, 2, -5, -5, 3},
      {"official postcard Auto-1", Paper(0, 100, 148, 0, false, 0), kPaperUser, 1, 1 - 5, 0, -2},
      {"New Year postcard NoSetting", Paper(1, 100, 148, 0, false, 3), 0, 1, 1 - 5, -2, -11},
  };
  for (const auto& c : cases) {
    // Every case gets the same three corrections. For example, Auto-1 upright expects OriginY 1 +
    // 25 - 5 = 21 and OriginX 2 - 2 = 0, using its fourth argument, 25.
    PageSetUpInput in = c.in;
    in.av = 1;
    in.ah = 2;
    in.as = 3;
    FakePrinter printer;
    const PageSetUpResult out = SetUpPrinterHorizontal(in, printer);
    // In the NoSetting rows the paper stays at FakePrinter's starting value of 0, while kPaperUser
    // shows a user width and height were set last.
    EXPECT_EQ(printer.paperSize, c.paper) << c.name;
    EXPECT_EQ(printer.orientation, c.orientation) << c.name;
    EXPECT_FLOAT_EQ(out.OriginY, static_cast<float>(c.originY)) << c.name;
    EXPECT_FLOAT_EQ(out.OriginX, static_cast<float>(c.originX)) << c.name;
    EXPECT_FLOAT_EQ(out.SenderShift, static_cast<float>(c.sender)) << c.name;
  }
}

TEST(PageSetUp, HorizontalPostcardPageSizes) {
  FakePrinter plain;
  const PageSetUpResult user = SetUpPrinterHorizontal(Paper(0, 100, 148, 0, false, 0), plain);
  // Row 0 with m 0 and no printer code sets a user page of 110 by 158 mm, 10 mm more each way than
  // the 100 by 148 passed in.
  EXPECT_EQ(plain.width, Twips(110));
  EXPECT_EQ(plain.height, Twips(158));
  EXPECT_FLOAT_EQ(user.OriginY, -5);
  EXPECT_FLOAT_EQ(user.OriginX, -2);
  EXPECT_FLOAT_EQ(user.SenderShift, -5);

  // A printer with a postcard size of its own.
  const struct {
    int m;
    double ah, originX;
  } cases[] = {{0, 0, -1.5}, {1, 0, -3.5}, {0, 1, -2.5}, {3, 0, -1.5}};
  // With T 43 the printer's own code is set instead of a user page, and the orientation stays
  // portrait. OriginX varies with m and ah: m 1 gives -3.5 where m 0 gives -1.5, and ah 1 gives
  // -2.5 where ah 0 gives -1.5.
  for (const auto& c : cases) {
    PageSetUpInput in = Paper(0, 100, 148, 0, false, c.m, 43);
    in.ah = c.ah;
    FakePrinter printer;
    const PageSetUpResult out = SetUpPrinterHorizontal(in, printer);
    EXPECT_EQ(printer.paperSize, 43) << c.m;
    EXPECT_EQ(printer.orientation, kPortrait);
    EXPECT_FLOAT_EQ(out.OriginY, -2) << c.m;
    EXPECT_FLOAT_EQ(out.OriginX, static_cast<float>(c.originX)) << c.m;
    EXPECT_FLOAT_EQ(out.SenderShift, -5) << c.m;
  }

  FakePrinter wide;
  SetUpPrinterHorizontal(Paper(3, 205, 90, 20, true, 0), wide);
  // Although this row is flagged wide, its user page is set with the shorter side as width, 100 by
  // 235 mm.
  EXPECT_EQ(wide.width, Twips(100));
  EXPECT_EQ(wide.height, Twips(235));
}

TEST(PageSetUp, VerticalCases) {
  const struct {
    const char* name;
    PageSetUpInput in;
    int paper;
    double originY, originX, sender;
  } cases[] = {
      // Long envelope No. 4 fed Auto-1: a user page of 100 x 225 mm.
      {"long No. 4 Auto-1", Paper(2, 90, 205, 20, false, 0), kPaperUser, 20 - 5, 7.5, 0},
      {"long No. 3 Auto-1", Paper(4, 120, 235, 25, false, 0), kPaperUser, 25, 9, 0},
      {"New Year Auto-1", Paper(1, 100, 148, 0, false, 0), kPaperUser, 0, 10, -14},
      // Auto-2: the correction term is exactly 8.5 for F 20, H 205.
      {"long No. 4 Auto-2", Paper(2, 90, 205, 20, false, 1), kPaperA4, -2 + 20 + (297 - 205) - 8.5,
       210 - 90 - 2 - (210 - 90) / 2.0 - 6, 0},
      // With F 0 it is -21.4, and 15 more comes off.
      {"postcard Auto-2", Paper(0, 100, 148, 0, false, 1), kPaperA4, -2 + (297 - 148) + 21.4 - 15,
       210 - 100 - 2 - (210 - 100) / 2.0 - 6, 0},
      {"postcard Auto-3", Paper(0, 100, 148, 0, false, 2), kPaperA4, -2,
       210 - 100 - 2 - (210 - 100) / 2.0 - 6, 0},
      {"NoSetting", Paper(7, 142, 205, 25, false, 3), 0, 23, -2, 0},
      {"New Year NoSetting", Paper(1, 100, 148, 0, false, 3), 0, -2, -2, 0},
      {"printer paper long No. 3", Paper(4, 120, 235, 25, false, 4), 9, 0, -1, 0},
  };
  for (const auto& c : cases) {
    FakePrinter printer;
    // Every case expects landscape orientation from the vertical set-up.
    const PageSetUpResult out = SetUpPrinterVertical(c.in, printer);
    EXPECT_EQ(printer.orientation, kLandscape) << c.name;
    EXPECT_EQ(printer.paperSize, c.paper) << c.name;
    // A near comparison is used because terms such as 21.4, 8.5 and (297 - 205) / 30 are not exact
    // in floating point.
    EXPECT_NEAR(out.OriginY, c.originY, 1e-4) << c.name;
    EXPECT_NEAR(out.OriginX, c.originX, 1e-4) << c.name;
    EXPECT_FLOAT_EQ(out.SenderShift, static_cast<float>(c.sender)) << c.name;
  }
  FakePrinter user;
  SetUpPrinterVertical(Paper(2, 90, 205, 20, false, 0), user);
  EXPECT_EQ(user.width, Twips(100));
  EXPECT_EQ(user.height, Twips(225));
}

TEST(PageSetUp, VerticalPostcardCodeAndReturnPostcard) {
  // The printer's code 43 is used even in Auto-2, so the paper becomes 43 rather than kPaperA4.
  PageSetUpInput in = Paper(1, 100, 148, 0, false, 1, 43);
  in.ah = 1;
  in.as = 2;
  FakePrinter printer;
  PageSetUpResult out = SetUpPrinterVertical(in, printer);
  EXPECT_EQ(printer.paperSize, 43);
  EXPECT_FLOAT_EQ(out.OriginX, -6);
  EXPECT_FLOAT_EQ(out.SenderShift, -12);

  PageSetUpInput twin = Paper(1, 100, 148, 0, false, 4);
  twin.feedEntry = U"1045 往復はがき";
  twin.ah = 1;
  // The same FakePrinter is reused. With m 4 the code comes from the feed entry's leading number,
  // so 1045 overwrites the 43 set before.
  out = SetUpPrinterVertical(twin, printer);
  EXPECT_EQ(printer.paperSize, 1045);
  EXPECT_FLOAT_EQ(out.OriginX, 97);
}

TEST(PageSetUp, TheSquareNo2EnvelopeIsLaidOutOnA4OnlyInTheAutoModes) {
  FakePrinter printer;
  for (int m = 0; m <= 4; ++m) {
    // Row 12 is laid out on A4 only for m 0 to 2, the three Auto modes, and both directions agree.
    EXPECT_EQ(SetUpPrinterHorizontal(Paper(12, 240, 332, 0, false, m), printer).layoutOnA4, m <= 2);
    EXPECT_EQ(SetUpPrinterVertical(Paper(12, 240, 332, 0, false, m), printer).layoutOnA4, m <= 2);
  }
}

// In the Auto modes the envelope's page and origins are those of the A4 sheet it is laid out on.
TEST(PageSetUp, TheSquareNo2EnvelopeSetsUpWithTheA4SizeInTheAutoModes) {
  const struct {
    bool vertical;
    int m;
    long width, height;  // the user page of Auto-1
    double originY, originX;
  } cases[] = {
      {false, 0, Twips(220), Twips(307), -5, -2},
      {false, 1, 0, 0, -5, 1},
      {false, 2, 0, 0, -5, 1},
      {true, 0, Twips(220), Twips(297), 0, 10},
      // Nothing to centre across the sheet: the A4 layout keeps its postal code on the page.
      {true, 1, 0, 0, -2 - (8.5 - 28 + (297 - 205) / 30.0) - 15, -2},
      {true, 2, 0, 0, -2, -2},
  };
  for (const auto& c : cases) {
    FakePrinter printer;
    const PageSetUpInput in = Paper(12, 240, 332, 0, false, c.m);
    const PageSetUpResult out =
        c.vertical ? SetUpPrinterVertical(in, printer) : SetUpPrinterHorizontal(in, printer);
    // Only Auto-1 sets a user page, so in the other modes width and height stay at FakePrinter's
    // starting 0.
    EXPECT_EQ(printer.width, c.width) << c.vertical << " " << c.m;
    EXPECT_EQ(printer.height, c.height) << c.vertical << " " << c.m;
    // The vertical Auto-2 case traces to -2 - (8.5 - 28 + 92 / 30) - 15 = -2 + 16.433 - 15, about
    // -0.567.
    EXPECT_NEAR(out.OriginY, c.originY, 1e-4) << c.vertical << " " << c.m;
    EXPECT_NEAR(out.OriginX, c.originX, 1e-4) << c.vertical << " " << c.m;
  }
}

}  // namespace
}  // namespace pk
