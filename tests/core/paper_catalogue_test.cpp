/*
 * Tests the fixed paper catalogue. Each row is a 31-character text, and PaperWidth, PaperHeight,
 * FlapLength, PreviewScale, Landscape and PaperName read their fields from fixed character
 * positions in it.
 */
#include "core/card/paper_catalogue.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(PaperCatalogue, EveryRowIsThirtyOneCharacters) {
  for (TextView row : PaperCatalogue) EXPECT_EQ(row.size(), 31u) << ToUtf8(row);
}

TEST(PaperCatalogue, RowsReadByCharacterPosition) {
  struct Case {
    int index;
    double width, height, flap, scale;
    bool landscape;
    TextView name;
  };
  const Case cases[] = {
      {0, 100, 148, 0, 0.9, false, U"官製はがき　　"},
      {1, 100, 148, 0, 0.9, false, U"年賀状　　　　"},
      {2, 90, 205, 20, 0.6, false, U"長形４号封筒　"},
      {3, 205, 90, 20, 0.6, true, U"長形４号封筒横"},
      {5, 235, 120, 25, 0.6, true, U"長形３号封筒横"},
      {10, 197, 267, 30, 0.5, false, U"角形４号封筒　"},
      {12, 240, 332, 0, 0.4, false, U"角形２号封筒　"},
      {14, 148, 98, 0, 0.8, true, U"洋形３号封筒横"},
  };
  for (const Case& c : cases) {
    const TextView row = PaperCatalogue[c.index];
    // Names are padded with full-width spaces to a fixed width, and PaperName returns the padding
    // as part of the name.
    EXPECT_EQ(PaperWidth(row), c.width) << c.index;
    EXPECT_EQ(PaperHeight(row), c.height) << c.index;
    EXPECT_EQ(FlapLength(row), c.flap) << c.index;
    EXPECT_DOUBLE_EQ(PreviewScale(row), c.scale) << c.index;
    EXPECT_EQ(Landscape(row), c.landscape) << c.index;
    // A landscape row such as index 3 ends its name in 横 instead of the padding space.
    EXPECT_EQ(PaperName(row), c.name) << c.index;
  }
}

TEST(PaperCatalogue, OnlyTheFourWideRowsAreLandscape) {
  int wide = 0;
  for (TextView row : PaperCatalogue) wide += Landscape(row) ? 1 : 0;
  // The cases show rows 3, 5 and 14 as wide, and this count of exactly four fixes how many wide
  // rows the whole catalogue may hold.
  EXPECT_EQ(wide, 4);
}

}  // namespace
}  // namespace pk
