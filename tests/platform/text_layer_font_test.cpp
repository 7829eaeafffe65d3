#include "platform/typesetting/text_layer_font.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include "platform/typesetting/typeface.h"

namespace pk {
namespace {

// The face a vertical column's text is set in under the column reads back as the face it was
// built from and draws nothing, and is a part of the face's size: the most of a Japanese face is
// its outlines. IPAex's outlines are TrueType, C059's CFF.
TEST(TextLayerFont, AnUnseenFaceMapsTheFacesCharactersToGlyphsThatDrawNothing) {
  const struct {
    const char* family;
    const char* text;
    double partOfTheSize;
  } cases[] = {{"IPAexMincho", "山田一郎〒１２３－４５６７", 0.1}, {"C059", "Yamada123-4567", 0.5}};
  for (const auto& face : cases) {
    const auto typeface = Typeface::Open(QString::fromUtf8(face.family));
    ASSERT_NE(typeface, nullptr) << face.family;
    const QRawFont& outlines = typeface->AtPixelSize(20);
    const QByteArray unseenData =
        TextLayerFontData(outlines, typeface->Face(), QStringLiteral("Unseen"), TextLayer::Unseen);
    const QByteArray readData =
        TextLayerFontData(outlines, typeface->Face(), QStringLiteral("Read"), TextLayer::ReadsBack);
    const QRawFont unseen(unseenData, 20);
    const QRawFont read(readData, 20);
    ASSERT_TRUE(unseen.isValid() && read.isValid()) << face.family;
    const QString text = QString::fromUtf8(face.text);
    const QList<quint32> glyphs = read.glyphIndexesForString(text);
    ASSERT_FALSE(glyphs.contains(0u)) << face.family;
    EXPECT_EQ(unseen.glyphIndexesForString(text), glyphs) << face.family;
    EXPECT_EQ(unseen.advancesForGlyphIndexes(glyphs), read.advancesForGlyphIndexes(glyphs))
        << face.family;
    for (const quint32 glyph : glyphs) {
      EXPECT_FALSE(read.pathForGlyph(glyph).isEmpty()) << face.family << " " << glyph;
      EXPECT_TRUE(unseen.pathForGlyph(glyph).isEmpty()) << face.family << " " << glyph;
    }
    EXPECT_LT(unseenData.size(), face.partOfTheSize * readData.size()) << face.family;
  }
}

}  // namespace
}  // namespace pk
