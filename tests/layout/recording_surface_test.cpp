/*
 * Records each Print on a DrawingSurface as a DrawnText, holding the face, size and position in
 * force at that moment. The tests check the kept records and their forwarding to a target surface.
 * The shared helper prints a 72 pt column and then an empty 36 pt line, so the advance for each
 * size can be read off CurrentY.
 */
#include "layout/recording_surface.h"

#include <gtest/gtest.h>

#include "fake_shaper.h"

namespace pk {
namespace {

// Lines twice as high as the fake shaper's, to tell whose line height a surface used.
class TallShaper : public FakeShaper {
 public:
  // Doubling the line height makes the second record's y tell the shapers apart: 25.4 mm per 72 pt
  // line with the fake shaper, 50.8 mm with this one.
  double LineHeight(TextView face, double points) override {
    return 2 * FakeShaper::LineHeight(face, points);
  }
};

void PrintTwoLines(DrawingSurface& surface) {
  surface.FontName = U"@明朝";
  surface.FontSize = 72;
  surface.CurrentX = 10;
  surface.CurrentY = 20;
  surface.Print(U"縦");
  surface.FontName = U"明朝";
  surface.FontSize = 36;
  surface.CurrentX = 30;
  surface.Print(U"");
}

TEST(RecordingSurface, KeepsEveryTextWithItsFontAndPosition) {
  FakeShaper shaper;
  RecordingSurface surface(shaper);
  PrintTwoLines(surface);
  ASSERT_EQ(surface.Drawn().size(), 2u);
  const DrawnText& column = surface.Drawn()[0];
  EXPECT_EQ(column.text, U"縦");
  EXPECT_EQ(column.face, U"@明朝");
  // A face starting with "@" makes the record vertical; the plain face of the second print gives a
  // horizontal one.
  EXPECT_TRUE(column.vertical);
  EXPECT_EQ(column.size, 72);
  EXPECT_EQ(column.x, 10);
  EXPECT_EQ(column.y, 20);
  const DrawnText& line = surface.Drawn()[1];
  EXPECT_EQ(line.text, U"");
  EXPECT_FALSE(line.vertical);
  EXPECT_NEAR(line.y, 20 + 25.4, 1e-9) << "one line of 72 pt lower";
  // Each Print moves CurrentY down one line of the size just printed: 25.4 mm after the 72 pt
  // text, then 12.7 mm after the 36 pt one.
  EXPECT_NEAR(surface.CurrentY, 20 + 25.4 + 12.7, 1e-9);
}

TEST(RecordingSurface, ForwardsEachDrawingAndTakesTheLineHeightsOfItsTarget) {
  FakeShaper shaper;
  TallShaper tall;
  RecordingSurface page(tall);
  RecordingSurface surface(shaper, &page);
  PrintTwoLines(surface);
  ASSERT_EQ(page.Drawn().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const DrawnText& kept = surface.Drawn()[i];
    const DrawnText& passed = page.Drawn()[i];
    EXPECT_EQ(passed.text, kept.text);
    EXPECT_EQ(passed.face, kept.face);
    EXPECT_EQ(passed.size, kept.size);
    EXPECT_EQ(passed.x, kept.x);
    EXPECT_EQ(passed.y, kept.y);
  }
  // The first line's advance came from the page's shaper, 2 × 25.4 mm, not from the surface's own
  // shaper.
  EXPECT_NEAR(surface.Drawn()[1].y, 20 + 2 * 25.4, 1e-9);
}

}  // namespace
}  // namespace pk
