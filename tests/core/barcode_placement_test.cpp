#include "core/barcode/barcode_placement.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

const std::vector<Bar> kBars = BarcodeBars(BarcodeCharacters("1000013", "1-3-2-503"));

bool Overlap(const MmRect& a, const MmRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whatever way the bars run, they are the same bars: standing down, each is the bar across
// turned a quarter clockwise, its top to the right.
TEST(BarcodePlacement, BarsStandingDownAreTheBarsAcrossTurnedClockwise) {
  const double points = 10;
  const MmRect across = BarcodeBox(kBars.size(), points);
  const MmRect down = BarcodeBox(kBars.size(), points, BarcodeRun::Down, 5, 7);
  EXPECT_DOUBLE_EQ(down.width, across.height);
  EXPECT_DOUBLE_EQ(down.height, across.width);
  const auto flat = BarRectangles(kBars, across, points, BarcodeRun::Across);
  const auto standing = BarRectangles(kBars, down, points, BarcodeRun::Down);
  ASSERT_EQ(standing.size(), flat.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(standing[i].x, down.x + across.height - flat[i].y - flat[i].height, 1e-9);
    EXPECT_NEAR(standing[i].y, down.y + flat[i].x, 1e-9);
    EXPECT_NEAR(standing[i].width, flat[i].height, 1e-9);
    EXPECT_NEAR(standing[i].height, flat[i].width, 1e-9);
    // An upper half-long bar reaches the right edge, a lower one the left.
    if (kBars[i] == Bar::Ascender) {
      EXPECT_NEAR(standing[i].x + standing[i].width, down.x + down.width, 1e-9);
    }
    if (kBars[i] == Bar::Descender) {
      EXPECT_NEAR(standing[i].x, down.x, 1e-9);
    }
  }
}

// Vertical writing wants the barcode under the address columns, then standing beside them. A
// postcard: the columns and the name run down the card and the sender fills its lower left, so no
// line across is free and the barcode stands down beside the address. An envelope with room under
// its columns keeps the barcode across. A long envelope whose sender reaches under the columns has
// a line across free only above the name, which is beside the address and not under it, and a
// New Year card one only below the sender's postal code, which would seem the sender's: the
// barcode stands down beside the address on both. Each is at full size, inside the printable
// area, outside the postmark and 2 mm clear of every text.
TEST(BarcodePlacement, TriesEachWantedRunInTurnNextToTheAddress) {
  const double across = BarcodeBox(kBars.size(), kBarcodePoints).width;
  const double down = BarcodeBox(kBars.size(), kBarcodePoints, BarcodeRun::Down).width;
  const struct {
    const char* paper;
    double W, H;
    std::vector<MmRect> texts;
    MmRect address;  // around the addressee's texts
    BarcodeRun expected;
  } cases[] = {
      {"postcard",
       100,
       148,
       {{62, 12, 36, 8}, {70, 25, 22, 110}, {48, 30, 12, 100}, {12, 80, 22, 56}},
       {48, 12, 50, 123},
       BarcodeRun::Down},
      {"long No. 3 envelope",
       120,
       235,
       {{70, 15, 45, 10}, {80, 30, 30, 120}, {55, 40, 15, 110}, {12, 170, 20, 55}},
       {55, 15, 60, 135},
       BarcodeRun::Across},
      {"long No. 3 envelope, short address",
       120,
       235,
       {{66, 12.5, 48, 8},
        {99.5, 25, 8.5, 145},
        {91, 134.4, 8.5, 77},
        {57.8, 74.8, 14.2, 85},
        {19, 150, 21, 70}},
       {57.8, 12.5, 56.2, 198.5},
       BarcodeRun::Down},
      {"New Year card",
       100,
       148,
       {{46, 12.5, 49, 5},
        {84.4, 25, 5.6, 96},
        {78.8, 71.4, 5.6, 51},
        {48.2, 37.4, 11.8, 72},
        {24.8, 60.9, 4.1, 58},
        {20.6, 85.8, 4.1, 33},
        {15.3, 97.7, 5.3, 21},
        {7.6, 123, 30, 4}},
       {46, 12.5, 49, 108.5},
       BarcodeRun::Down},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper);
    BarcodeSpace space;
    space.W = c.W;
    space.H = c.H;
    space.texts = c.texts;
    space.address = c.address;
    const MmRect& address = c.address;
    space.wanted = {
        {BarcodeRun::Across, address.x + address.width - across,
         address.y + address.height + kBarcodeClear},
        {BarcodeRun::Down, address.x - kBarcodeClear - down, address.y},
    };
    const auto placed = PlaceBarcode(space, kBars.size());
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->run, c.expected);
    EXPECT_DOUBLE_EQ(placed->points, kBarcodePoints);
    const MmRect& box = placed->box;
    EXPECT_GE(box.x, kBarcodeEdge);
    EXPECT_GE(box.y, kBarcodeEdge);
    EXPECT_LE(box.x + box.width, c.W - kBarcodeEdge + 1e-9);
    EXPECT_LE(box.y + box.height, c.H - kBarcodeEdge + 1e-9);
    EXPECT_FALSE(Overlap(box, {0, 0, kPostmarkWidth, kPostmarkHeight}));
    const MmRect clear{box.x - kBarcodeClear, box.y - kBarcodeClear, box.width + 2 * kBarcodeClear,
                       box.height + 2 * kBarcodeClear};
    for (const MmRect& text : c.texts) EXPECT_FALSE(Overlap(clear, text));
    // Under the address: below its last line, under some of it; beside it: level with some of it;
    // and no text between.
    const double bottom = address.y + address.height;
    MmRect between{box.x, box.y, 0, 0};
    if (placed->run == BarcodeRun::Across) {
      EXPECT_GE(box.y, bottom);
      EXPECT_TRUE(box.x < address.x + address.width && address.x < box.x + box.width);
      between = {box.x, bottom, box.width, box.y - bottom};
    } else {
      EXPECT_TRUE(box.y < bottom && address.y < box.y + box.height);
      if (box.x + box.width <= address.x)
        between = {box.x + box.width, box.y, address.x - box.x - box.width, box.height};
    }
    for (const MmRect& text : c.texts) EXPECT_FALSE(Overlap(between, text));
  }
}

}  // namespace
}  // namespace pk
