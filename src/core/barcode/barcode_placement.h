#pragma once

#include <optional>
#include <vector>

#include "core/barcode/customer_barcode.h"
#include "core/card/stamp_placement.h"

namespace pk {

// The sizes the manual allows, in points: at 10 points a bar is 0.6 mm wide at a pitch of
// 1.2 mm, the long bar 3.6 mm high; every length scales with the size.
inline constexpr double kBarcodePoints = 10;
inline constexpr double kSmallestBarcodePoints = 8;
inline constexpr double kLargestBarcodePoints = 11.5;

// The printable area keeps this far from every edge, the bars keep this much clear around them,
// and the postmark takes this corner of the paper (top left, top right on a wide paper).
inline constexpr double kBarcodeEdge = 10;
inline constexpr double kBarcodeClear = 2;
inline constexpr double kPostmarkWidth = 70;
inline constexpr double kPostmarkHeight = 35;

// How the bars run on the paper as its front is read: across, read from the left with the bars'
// tops up; or down, read from the top with the bars' tops to the right, the way a barcode stands
// beside vertical columns.
enum class BarcodeRun { Across, Down };

// The rectangle of all bars of a barcode at `points`, its top-left corner at (x, y).
MmRect BarcodeBox(size_t barCount, double points, BarcodeRun run = BarcodeRun::Across, double x = 0,
                  double y = 0);

// Each bar as a filled rectangle inside the box, in the box's axes.
std::vector<MmRect> BarRectangles(const std::vector<Bar>& bars, const MmRect& box, double points,
                                  BarcodeRun run);

// Where the barcode goes on the paper (x from the left edge, y from the top, as the front is
// read): inside the printable area, outside the postmark corner, 2 mm clear of every text, at
// 10 points or, when nothing fits, the largest smaller size that does. At each size the wanted
// places are tried in turn, each with its own run, and the first that has room next to the
// address wins: a barcode across below the address block with some of it above the bars, one
// standing down level with some of it, and no other text between. Of those places, the one nearest
// to the top-left corner the layout would choose (under the addressee's name in horizontal writing;
// under the address block, then standing beside it, in vertical writing).
struct WantedBarcodePlace {
  BarcodeRun run = BarcodeRun::Across;
  double x = 0;
  double y = 0;
};
struct BarcodeSpace {
  double W = 100;
  double H = 148;
  bool landscape = false;
  std::vector<MmRect> texts;
  MmRect address;  // around the addressee's texts
  std::vector<WantedBarcodePlace> wanted;
};
struct PlacedBarcode {
  MmRect box;
  double points = kBarcodePoints;
  BarcodeRun run = BarcodeRun::Across;
};
std::optional<PlacedBarcode> PlaceBarcode(const BarcodeSpace& space, size_t barCount);

}  // namespace pk
