#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/barcode/customer_barcode.h"

namespace pk {

// Reads a customer barcode back from a page image as a reader of the printed page would: bar by
// bar, with no knowledge of how it was drawn.

struct Box {
  double x, y, width, height;  // millimetres
};

inline bool Dark(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         qGray(image.pixel(x, y)) < 128;
}

// Dark pixels in the band `clear` mm wide around the box, `pixelsPerMm` a millimetre.
inline int DarkAround(const QImage& image, const Box& box, double pixelsPerMm, double clear) {
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMm)); };
  const double slack = 0.15;  // the bars' own anti-aliased edges
  int dark = 0;
  for (int y = px(box.y - clear); y <= px(box.y + box.height + clear); ++y) {
    for (int x = px(box.x - clear); x <= px(box.x + box.width + clear); ++x) {
      const bool inside = x >= px(box.x - slack) && x <= px(box.x + box.width + slack) &&
                          y >= px(box.y - slack) && y <= px(box.y + box.height + slack);
      if (!inside && Dark(image, x, y)) ++dark;
    }
  }
  return dark;
}

// How the bars lie on the image. A barcode across the card lies across its image; one standing
// down the card is read from the top, its bars' tops to the right. The printer's page of vertical
// writing lies turned a quarter: there a barcode across the card is read from the page's bottom
// upwards, its tops towards the page's left, and one standing down the card lies across the page.
enum class Lying { Across, Up, Down };

inline Lying LyingOn(bool standsDown, bool turnedPage) {
  if (turnedPage) return standsDown ? Lying::Across : Lying::Up;
  return standsDown ? Lying::Down : Lying::Across;
}

struct Reading {
  std::vector<Bar> bars;
  double barWidth = 0, pitch = 0, longBar = 0;  // millimetres
  Box found{};                                  // where the bars lie on the image
};

// The bars found in the region, in reading order, with their measured sizes.
inline Reading ReadBars(const QImage& image, const Box& region, double pixelsPerMm, Lying lying) {
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMm)); };
  // u runs along the reading, v along a bar from its top.
  const bool across = lying == Lying::Across;
  const int u_count = px(across ? region.width : region.height);
  const int v_count = px(across ? region.height : region.width);
  const auto dark = [&](int u, int v) {
    switch (lying) {
      case Lying::Up:
        return Dark(image, px(region.x) + v, px(region.y + region.height) - u);
      case Lying::Down:
        return Dark(image, px(region.x + region.width) - v, px(region.y) + u);
      case Lying::Across:
        break;
    }
    return Dark(image, px(region.x) + u, px(region.y) + v);
  };
  struct Found {
    int start, end, top, bottom;
  };
  std::vector<Found> found;
  for (int u = 0; u < u_count; ++u) {
    int top = -1, bottom = -1;
    for (int v = 0; v < v_count; ++v) {
      if (!dark(u, v)) continue;
      if (top < 0) top = v;
      bottom = v;
    }
    if (top < 0) continue;
    if (!found.empty() && found.back().end == u - 1) {
      Found& bar = found.back();
      bar.end = u;
      bar.top = std::min(bar.top, top);
      bar.bottom = std::max(bar.bottom, bottom);
    } else {
      found.push_back({u, u, top, bottom});
    }
  }
  Reading reading;
  if (found.size() < 2) return reading;
  int top = v_count, bottom = 0;
  double widths = 0;
  for (const Found& bar : found) {
    top = std::min(top, bar.top);
    bottom = std::max(bottom, bar.bottom);
    widths += bar.end - bar.start + 1;
  }
  const double height = bottom - top + 1;
  for (const Found& bar : found) {
    const bool up = bar.top - top < height * 0.15;
    const bool down = bottom - bar.bottom < height * 0.15;
    reading.bars.push_back(up && down ? Bar::Long
                           : up       ? Bar::Ascender
                           : down     ? Bar::Descender
                                      : Bar::Timing);
  }
  reading.barWidth = widths / static_cast<double>(found.size()) / pixelsPerMm;
  reading.pitch = static_cast<double>(found.back().start - found.front().start) /
                  static_cast<double>(found.size() - 1) / pixelsPerMm;
  reading.longBar = height / pixelsPerMm;
  // The bars' extent back in the image's millimetres: u from the first bar's start to the last
  // one's end, v from the highest top to the lowest bottom.
  const double u0 = found.front().start / pixelsPerMm, u1 = (found.back().end + 1) / pixelsPerMm;
  const double v0 = top / pixelsPerMm, v1 = (bottom + 1) / pixelsPerMm;
  const double x0 = px(region.x) / pixelsPerMm, y0 = px(region.y) / pixelsPerMm;
  switch (lying) {
    case Lying::Across:
      reading.found = {x0 + u0, y0 + v0, u1 - u0, v1 - v0};
      break;
    case Lying::Up:
      reading.found = {x0 + v0, px(region.y + region.height) / pixelsPerMm - u1 + 1 / pixelsPerMm,
                       v1 - v0, u1 - u0};
      break;
    case Lying::Down:
      reading.found = {px(region.x + region.width) / pixelsPerMm - v1 + 1 / pixelsPerMm, y0 + u0,
                       v1 - v0, u1 - u0};
      break;
  }
  return reading;
}

inline constexpr double k600DotsPerMm = 600 / 25.4;

// Page `page` of a PDF rendered at 600 dots an inch, in grey, through `png`.
inline QImage PdfPageAt600(const QString& pdf, int page, const QString& png) {
  const QString number = QString::number(page);
  if (QProcess::execute(QStringLiteral("pdftoppm"),
                        {"-r", "600", "-gray", "-png", "-singlefile", "-f", number, "-l", number,
                         pdf, png.chopped(4)}) != 0)
    return {};
  return QImage(png);
}

// The barcode a 600-dot image shows at `box` (within a quarter of a millimetre, what a print
// system's rounding of the page may move it), read back bar by bar, gives `code` at 10 points and
// has nothing dark within 2 mm around it.
inline void ExpectReadsBackAt600(const QImage& image, const Box& box, Lying lying,
                                 const std::string& code) {
  ASSERT_FALSE(image.isNull());
  const double per_mm = k600DotsPerMm;
  const Box region{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
  const Reading reading = ReadBars(image, region, per_mm, lying);
  EXPECT_EQ(BarcodeText(ReadBarcodeBars(reading.bars)), code);
  // 10 points: bars 0.5 to 0.7 mm wide at a pitch of 0.95 to 1.3 mm, the long bar 3.4 to 3.6;
  // the long bar is drawn 3.6 mm, which the raster's edges may widen by a pixel.
  EXPECT_NEAR(reading.barWidth, 0.6, 0.1);
  EXPECT_NEAR(reading.pitch, 1.2, 0.05);
  EXPECT_NEAR(reading.longBar, 3.5, 0.1 + 1 / per_mm);
  const Box& found = reading.found;
  EXPECT_NEAR(found.x, box.x, 0.25);
  EXPECT_NEAR(found.y, box.y, 0.25);
  EXPECT_NEAR(found.x + found.width, box.x + box.width, 0.25);
  EXPECT_NEAR(found.y + found.height, box.y + box.height, 0.25);
  EXPECT_EQ(DarkAround(image, found, per_mm, 2), 0);
}

}  // namespace pk
