#include <gtest/gtest.h>

#include "layout/horizontal_layout.h"
#include "layout/vertical_layout.h"
#include "layout_fixture.h"

namespace pk {
namespace {

// A family on one card: name 1 and name 2 with 様, a joint name with くん and one with none. Each
// given name ends where the others end, in vertical columns and in horizontal lines, as a
// family's names are set whatever their honorifics.
TEST_F(LayoutTest, AFamilysGivenNamesEndTogetherWhateverTheirHonorifics) {
  input.entry.Text1[4] = U"山田　太郎";
  input.entry.Text1[5] = U"花子";
  input.entry.ComboKeisyou = {U"様", U"様"};
  input.entry.jointNames = {{U"一郎", U"くん"}, {U"ポチ", U""}};
  // Each name line by its start, and the length of the name it begins with.
  const std::pair<TextView, size_t> names[] = {
      {U"山田", 5}, {U"花子", 2}, {U"一郎", 2}, {U"ポチ", 2}};
  for (const auto& [layout, vertical] : {std::pair{Layout{DrawVerticalLayout}, true},
                                         std::pair{Layout{DrawHorizontalLayout}, false}}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    const std::vector<DrawnText> drawn = Run(layout);
    std::vector<double> ends;
    for (const auto& [start, length] : names) {
      for (const DrawnText& line : drawn) {
        if (!line.text.starts_with(start)) continue;
        ends.push_back((vertical ? line.y : line.x) + static_cast<double>(length) * Em(line.size));
      }
    }
    ASSERT_EQ(ends.size(), std::size(names)) << "each name is drawn once";
    for (size_t k = 1; k < ends.size(); ++k)
      EXPECT_NEAR(ends[k], ends[0], kTolerance) << ToUtf8(names[k].first);
  }
}

}  // namespace
}  // namespace pk
