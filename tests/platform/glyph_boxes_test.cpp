/*
 * Checks faces whose outlines are swapped for glyph boxes against HarfBuzz faces read from the
 * whole file. FileOf finds the file Qt loads for a family and WholeFace opens it. The first test
 * needs identical column and line shaping from both faces. The second checks that WithGlyphBoxes
 * replaces only a glyf table and keeps the glyph count.
 */
#include "platform/typesetting/glyph_boxes.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/typesetting/mapped_face.h"
#include "platform/typesetting/shaping_face.h"
#include "platform/typesetting/text_shaping.h"
#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

// The file Qt sets `family` from.
std::optional<FaceFile> FileOf(const char* family) {
  const auto typeface = Typeface::Open(QString::fromUtf8(family));
  if (!typeface) return std::nullopt;
  return FileOfFace(QString::fromUtf8(family), typeface->AtPixelSize(20));
}

// The face as HarfBuzz reads it from its whole file, outlines and all.
hb_face_t* WholeFace(const std::optional<FaceFile>& file) {
  // A missing file and a file HarfBuzz cannot read both give null, which the callers assert
  // against.
  hb_blob_t* blob = file ? hb_blob_create_from_file_or_fail(file->path.constData()) : nullptr;
  if (!blob) return nullptr;
  // The face holds its own reference to the blob, so this one is dropped at once; the index picks
  // the face inside a collection.
  hb_face_t* face = hb_face_create(blob, unsigned(file->index));
  hb_blob_destroy(blob);
  return face;
}

void ExpectSameShaping(const ShapedText& boxed, const ShapedText& whole, const char* what) {
  EXPECT_DOUBLE_EQ(boxed.length, whole.length) << what;
  // Asserted so the loop below never indexes past the shorter glyph list.
  ASSERT_EQ(boxed.glyphs.size(), whole.glyphs.size()) << what;
  for (size_t i = 0; i < boxed.glyphs.size(); ++i) {
    EXPECT_EQ(boxed.glyphs[i].index, whole.glyphs[i].index) << what << " glyph " << i;
    EXPECT_DOUBLE_EQ(boxed.glyphs[i].x, whole.glyphs[i].x) << what << " glyph " << i;
    EXPECT_DOUBLE_EQ(boxed.glyphs[i].y, whole.glyphs[i].y) << what << " glyph " << i;
    EXPECT_EQ(boxed.glyphs[i].turned, whole.glyphs[i].turned) << what << " glyph " << i;
  }
}

// Columns place each glyph from its box, which the boxed faces read on demand; lines do not.
TEST(GlyphBoxes, ShapeAsTheWholeFaceDoes) {
  // Kanji, full-width digits and dashes, brackets and marks with vertical forms, Latin text, and a
  // character beyond the Basic Multilingual Plane beside half-width katakana.
  const TextView texts[] = {
      U"東京都千代田区丸の内一丁目２－３", U"〒１００－０００５", U"山田　太郎　様",
      U"「株式会社」（見本）ー〜、。",     U"ABC xyz-7",          U"𠮷野家 ｱｲｳ"};
  for (const char* family : {"IPAexMincho", "IPAexGothic", "IPAPMincho", "IPAmjMincho"}) {
    const auto boxed = Typeface::Open(QString::fromUtf8(family));
    hb_face_t* face = WholeFace(FileOf(family));
    ASSERT_NE(boxed, nullptr) << family;
    ASSERT_NE(face, nullptr) << family;
    const auto whole = std::make_unique<ShapingFace>(face);
    for (const TextView text : texts) {
      const std::string what = std::string(family) + " " + ToUtf8(text);
      ExpectSameShaping(ShapeColumn(*boxed, text), ShapeColumn(*whole, text), what.c_str());
      ExpectSameShaping(ShapeLine(*boxed, text), ShapeLine(*whole, text), what.c_str());
    }
  }
}

// A face with TrueType outlines gets ten bytes a glyph in their place, its contour count and box;
// C059 has CFF outlines and keeps them.
TEST(GlyphBoxes, StandInForTrueTypeOutlinesOnly) {
  const hb_tag_t outlines = HB_TAG('g', 'l', 'y', 'f');
  for (const char* family : {"IPAexMincho", "C059"}) {
    const std::optional<FaceFile> file = FileOf(family);
    hb_face_t* face = WholeFace(file);
    ASSERT_TRUE(file && face) << family;
    const unsigned glyphs = hb_face_get_glyph_count(face);
    // HarfBuzz gives an empty blob for a table the face lacks, so a length of zero marks a face
    // without TrueType outlines, as with C059.
    hb_blob_t* own = hb_face_reference_table(face, outlines);
    const unsigned ownLength = hb_blob_get_length(own);
    hb_blob_destroy(own);
    hb_face_t* boxed = WithGlyphBoxes(face, open(file->path.constData(), O_RDONLY));
    hb_blob_t* boxes = hb_face_reference_table(boxed, outlines);
    if (ownLength > 0) {
      EXPECT_NE(boxed, face) << family;
      EXPECT_EQ(hb_blob_get_length(boxes), 10 * glyphs) << family;
      // For example, 6000 glyphs give 60000 bytes of boxes, and the outlines must then exceed
      // 600000 bytes.
      EXPECT_GT(ownLength, 10 * hb_blob_get_length(boxes)) << family;
    } else {
      EXPECT_EQ(boxed, face) << family;
      EXPECT_EQ(hb_blob_get_length(boxes), 0u) << family;
    }
    EXPECT_EQ(hb_face_get_glyph_count(boxed), glyphs) << family;
    hb_blob_destroy(boxes);
    hb_face_destroy(boxed);
  }
}

}  // namespace
}  // namespace pk
