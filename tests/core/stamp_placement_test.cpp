#include "core/card/stamp_placement.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(StampOnPage, LandsWhereThePreviewShowsIt) {
  const MmRect horizontal = StampOnPage(false, {20, 30, 18, 9}, 90, 0.9, -2, -5);
  EXPECT_NEAR(horizontal.x, 20.22, 0.005);
  EXPECT_NEAR(horizontal.y, 28.33, 0.005);
  EXPECT_NEAR(horizontal.width, 20, 1e-9);
  EXPECT_NEAR(horizontal.height, 10, 1e-9);

  // On the landscape page the turned picture's size swaps its sides.
  const MmRect vertical = StampOnPage(true, {60, 18, 9, 27}, 90, 0.9, 0, 0);
  EXPECT_NEAR(vertical.x, 20, 1e-9);
  EXPECT_NEAR(vertical.y, 23.33, 0.005);
  EXPECT_NEAR(vertical.width, 30, 1e-9);
  EXPECT_NEAR(vertical.height, 10, 1e-9);
}

}  // namespace
}  // namespace pk
