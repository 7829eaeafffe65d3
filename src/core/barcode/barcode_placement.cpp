#include "core/barcode/barcode_placement.h"

#include <cmath>
#include <limits>

namespace pk {
namespace {

// Millimetres per unit of the manual's table at `points`: the bar and the space are one unit,
// the pitch two, the timing bar two, the long bar six.
double Unit(double points) {
  return 0.6 * points / 10;
}

// Positions are tried on this grid, fine enough to use a narrow gap.
constexpr double kStep = 0.5;

bool Overlap(const MmRect& a, const MmRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Free(const BarcodeSpace& space, const MmRect& box) {
  const MmRect postmark{space.landscape ? space.W - kPostmarkWidth : 0, 0, kPostmarkWidth,
                        kPostmarkHeight};
  if (Overlap(box, postmark)) return false;
  const MmRect clear{box.x - kBarcodeClear, box.y - kBarcodeClear, box.width + 2 * kBarcodeClear,
                     box.height + 2 * kBarcodeClear};
  for (const MmRect& text : space.texts)
    if (Overlap(clear, text)) return false;
  return true;
}

// The strip between the bars and the address: above bars across, beside bars standing down
// (none when they stand inside the address block, between its columns).
MmRect Between(const MmRect& address, const MmRect& box, BarcodeRun run) {
  const double bottom = address.y + address.height;
  const double right = address.x + address.width;
  if (run == BarcodeRun::Across) return {box.x, bottom, box.width, box.y - bottom};
  if (box.x + box.width <= address.x)
    return {box.x + box.width, box.y, address.x - box.x - box.width, box.height};
  if (box.x >= right) return {right, box.y, box.x - right, box.height};
  return {box.x, box.y, 0, 0};
}

// A barcode across lies under the address, one standing down beside it, with no other text
// between; elsewhere it would seem to belong to the sender or to nothing.
bool NextToAddress(const BarcodeSpace& space, const MmRect& box, BarcodeRun run) {
  const MmRect& address = space.address;
  const bool level = box.y < address.y + address.height && address.y < box.y + box.height;
  const bool under = box.x < address.x + address.width && address.x < box.x + box.width &&
                     box.y >= address.y + address.height;
  if (run == BarcodeRun::Down ? !level : !under) return false;
  const MmRect between = Between(address, box, run);
  for (const MmRect& text : space.texts)
    if (Overlap(between, text)) return false;
  return true;
}

std::optional<MmRect> NearestFree(const BarcodeSpace& space, const WantedBarcodePlace& place,
                                  const MmRect& size) {
  const double right = space.W - kBarcodeEdge - size.width;
  const double bottom = space.H - kBarcodeEdge - size.height;
  const MmRect wanted{place.x, place.y, size.width, size.height};
  if (wanted.x >= kBarcodeEdge && wanted.x <= right && wanted.y >= kBarcodeEdge &&
      wanted.y <= bottom && NextToAddress(space, wanted, place.run) && Free(space, wanted))
    return wanted;
  std::optional<MmRect> best;
  double best_distance = std::numeric_limits<double>::max();
  for (double y = kBarcodeEdge; y <= bottom + 1e-9; y += kStep) {
    for (double x = kBarcodeEdge; x <= right + 1e-9; x += kStep) {
      const double distance = std::hypot(x - place.x, y - place.y);
      if (distance >= best_distance) continue;
      const MmRect box{x, y, size.width, size.height};
      if (!NextToAddress(space, box, place.run) || !Free(space, box)) continue;
      best = box;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace

MmRect BarcodeBox(size_t barCount, double points, BarcodeRun run, double x, double y) {
  const double unit = Unit(points);
  const double length = barCount == 0 ? 0 : (2.0 * static_cast<double>(barCount) - 1) * unit;
  if (run == BarcodeRun::Down) return {x, y, 6 * unit, length};
  return {x, y, length, 6 * unit};
}

std::vector<MmRect> BarRectangles(const std::vector<Bar>& bars, const MmRect& box, double points,
                                  BarcodeRun run) {
  const double unit = Unit(points);
  std::vector<MmRect> rects;
  rects.reserve(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const double along = 2 * unit * static_cast<double>(i);
    // Rows of the six units from the top: the long bar all six, the upper half-long bar the top
    // four, the lower one the bottom four, the timing bar the middle two.
    double top = 0, height = 6;
    switch (bars[i]) {
      case Bar::Long:
        break;
      case Bar::Ascender:
        height = 4;
        break;
      case Bar::Descender:
        top = 2;
        height = 4;
        break;
      case Bar::Timing:
        top = 2;
        height = 2;
        break;
    }
    // Standing down the paper, the bars' tops turn to the right.
    if (run == BarcodeRun::Down)
      rects.push_back(
          {box.x + box.width - (top + height) * unit, box.y + along, height * unit, unit});
    else
      rects.push_back({box.x + along, box.y + top * unit, unit, height * unit});
  }
  return rects;
}

std::optional<PlacedBarcode> PlaceBarcode(const BarcodeSpace& space, size_t barCount) {
  for (double points = kBarcodePoints; points >= kSmallestBarcodePoints - 1e-9; points -= 0.5) {
    for (const WantedBarcodePlace& place : space.wanted) {
      if (const auto box = NearestFree(space, place, BarcodeBox(barCount, points, place.run)))
        return {{*box, points, place.run}};
    }
  }
  return std::nullopt;
}

}  // namespace pk
