#include "platform/typesetting/text_shaping.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

// Opened once for all the tests: opening a face reads its tables.
const Typeface* Face(const char* family) {
  static std::map<std::string, std::unique_ptr<Typeface>> faces;
  std::unique_ptr<Typeface>& face = faces[family];
  if (!face) face = Typeface::Open(QString::fromUtf8(family));
  return face.get();
}

TEST(ShapeColumn, TakesTheFacesVerticalForms) {
  const Typeface* mincho = Face("IPAexMincho");
  ASSERT_NE(mincho, nullptr);
  for (TextView mark : {U"ー", U"「", U"」", U"（", U"、", U"〜"}) {
    const ShapedText column = ShapeColumn(*mincho, mark);
    const ShapedText line = ShapeLine(*mincho, mark);
    ASSERT_EQ(column.glyphs.size(), 1u);
    EXPECT_NE(column.glyphs[0].index, line.glyphs[0].index) << ToUtf8(mark);
    EXPECT_FALSE(column.glyphs[0].turned) << ToUtf8(mark);
  }
}

TEST(ShapeColumn, TurnsDashesWithoutVerticalFormsAndNarrowCharacters) {
  struct Case {
    const char* family;
    char32_t c;
    bool turned;
  };
  const Case cases[] = {
      {"IPAexMincho", U'東', false},
      {"IPAexMincho", U'１', false},
      {"IPAexMincho", U'〒', false},
      {"IPAexMincho", U'－', true},
      {"IPAexMincho", U'−', true},
      {"IPAexMincho", U'A', true},
      {"IPAexMincho", U'7', true},
      {"IPAexMincho", U'ｱ', true},
      {"IPAexGothic", U'－', true},
      {"IPAexGothic", U'k', true},
      // The face has a vertical form of the ASCII hyphen.
      {"IPAexGothic", U'-', false},
      // A proportional face draws kana narrower than an em, and they still stand upright; its
      // full-width hyphen has a vertical form.
      {"IPAPMincho", U'あ', false},
      {"IPAPMincho", U'－', false},
  };
  for (const Case& test : cases) {
    const Text text(1, test.c);
    const Typeface* face = Face(test.family);
    ASSERT_NE(face, nullptr) << test.family;
    const ShapedText column = ShapeColumn(*face, text);
    ASSERT_EQ(column.glyphs.size(), 1u);
    EXPECT_EQ(column.glyphs[0].turned, test.turned) << test.family << " " << ToUtf8(text);
  }
}

TEST(ShapeColumn, RunsDownOneEmPerCharacterAndATurnedGlyphItsWidth) {
  const Typeface* mincho = Face("IPAexMincho");
  ASSERT_NE(mincho, nullptr);
  const double em = mincho->UnitsPerEm();
  const ShapedText column = ShapeColumn(*mincho, U"東京A都");
  ASSERT_EQ(column.glyphs.size(), 4u);
  const double width = ShapeLine(*mincho, U"A").length;
  ASSERT_LT(width, em);
  EXPECT_DOUBLE_EQ(column.length, 3 * em + width);
  // Each glyph stands below the one before it: the upright ones on their baselines, the turned
  // one from the top of its place.
  EXPECT_DOUBLE_EQ(column.glyphs[1].y - column.glyphs[0].y, em);
  EXPECT_DOUBLE_EQ(column.glyphs[2].y, 2 * em);
  EXPECT_DOUBLE_EQ(column.glyphs[3].y - column.glyphs[1].y, em + width);
  // Upright glyphs are centred on the centre line; a turned one's em box straddles it.
  EXPECT_DOUBLE_EQ(column.glyphs[0].x, -em / 2);
  EXPECT_DOUBLE_EQ(column.glyphs[2].x, -(mincho->Ascent() - mincho->Descent()) / 2);
}

TEST(ShapeLine, SetsGlyphsOnTheBaselineOneAscentBelowTheTop) {
  const Typeface* gothic = Face("IPAexGothic");
  ASSERT_NE(gothic, nullptr);
  const ShapedText line = ShapeLine(*gothic, U"東京都");
  ASSERT_EQ(line.glyphs.size(), 3u);
  EXPECT_DOUBLE_EQ(line.length, 3 * gothic->UnitsPerEm());
  for (size_t i = 0; i < line.glyphs.size(); ++i) {
    EXPECT_DOUBLE_EQ(line.glyphs[i].x, i * gothic->UnitsPerEm());
    EXPECT_DOUBLE_EQ(line.glyphs[i].y, gothic->Ascent());
    EXPECT_FALSE(line.glyphs[i].turned);
  }
}

}  // namespace
}  // namespace pk
