#include "core/card/paper_name.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// Sizes as drivers give them, rounded to points, either way up.
TEST(JapanesePaperName, NamesJapansPapersBySizeAndNoOther) {
  const struct {
    double width, height;
    const char32_t* name;
  } cases[] = {
      {100, 148, U"はがき"},
      {99.84, 148.17, U"はがき"},
      {148.17, 200.03, U"往復はがき"},
      {200, 148, U"往復はがき"},
      {120, 235, U"長形３号封筒"},
      {205, 90, U"長形４号封筒"},
      {240, 332, U"角形２号封筒"},
      {114, 162, U"洋形２号封筒"},
      {148, 98, U"洋形３号封筒"},
      {99.84, 146.76, U""},
      {210, 297, U""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JapanesePaperName(c.width, c.height), Text(c.name)) << c.width << " x " << c.height;
}

}  // namespace
}  // namespace pk
