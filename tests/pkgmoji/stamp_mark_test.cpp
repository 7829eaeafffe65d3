#include "stamp_mark.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#include "form_gmoji.h"
#include "layout/text_shaper.h"
#include "picture_file.h"
#include "platform/stamp_image.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/typeface.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

constexpr double kDotsPerMm = 20;

struct Ink {
  int inFrame = 0;      // pixels of the chosen colour inside the frame
  int outside = 0;      // pixels that are not white outside the frame
  int otherColour = 0;  // inked pixels inside the frame of another hue
};

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

// The picture file as the address printer loads it, painted at 20 dots a millimetre.
Ink InkOf(const QString& file, const StampMark& mark, const QColor& colour) {
  const auto picture = StampImage::Load(file);
  EXPECT_TRUE(picture.has_value());
  if (!picture) return {};
  QImage page(qCeil(mark.size.width() * kDotsPerMm), qCeil(mark.size.height() * kDotsPerMm),
              QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.scale(kDotsPerMm, kDotsPerMm);
  picture->Paint(painter, QRectF(QPointF(0, 0), mark.size));
  painter.end();
  Ink ink;
  const QRectF frame = mark.frame.adjusted(-0.1, -0.1, 0.1, 0.1);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c == Qt::white) continue;
      const QPointF at((x + 0.5) / kDotsPerMm, (y + 0.5) / kDotsPerMm);
      if (!frame.contains(at))
        ++ink.outside;
      else if (Near(c, colour))
        ++ink.inFrame;
      else if (c.lightness() < 200 && !Near(c, Qt::white))
        // Edge pixels blend the colour with white; only a solid pixel of another hue counts.
        ink.otherColour += c.saturation() > 128 && std::abs(c.hue() - colour.hue()) > 30 ? 1 : 0;
    }
  }
  return ink;
}

// Every ready-made text, in both directions, in each colour and frame: the mark is as large as
// its letters and frame, never wider than the paper's figure, and all its ink lies inside the
// frame in the chosen colour.
TEST(StampMark, EveryPresetIsDrawnInsideItsFrameInItsColourAtItsSize) {
  const QStringList faces = SystemFaceCatalogue().VerticalFaces();
  const QString face = StampFaceName(U"ＭＳ Ｐゴシック", faces);
  ASSERT_FALSE(face.isEmpty());
  const auto typeface = Typeface::Open(face);
  ASSERT_NE(typeface, nullptr);
  const struct {
    long colour;
    bool framed;
    StampFrame shape;
    bool raster;
  } looks[] = {
      {255, true, StampFrame::Box, false},
      {0, true, StampFrame::DoubleBox, false},
      {16711680, true, StampFrame::Circle, true},
      {255, false, StampFrame::Box, false},
  };
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "pkapp5m.sys").string());
  int k = 0;
  for (const QString& text : StampPresets()) {
    for (const bool vertical : {true, false}) {
      const auto& look = looks[k++ % std::size(looks)];
      StampToolSettings settings;
      settings.text = text.toStdU32String();
      settings.textColour = settings.frameColour = look.colour;
      settings.framed = look.framed;
      settings.frameShape = look.shape;
      const StampMark mark = LayOutStampMark(settings, vertical, *typeface);
      const std::string what = text.toStdString() + (vertical ? " vertical" : " horizontal");

      // One em across the writing with margins and frame; about an em a character along it.
      const double em = settings.points * kMillimetresPerPoint;
      const double across = vertical ? mark.size.width() : mark.size.height();
      const double along = vertical ? mark.size.height() : mark.size.width();
      const double characters = text.size();
      EXPECT_GT(across, em) << what;
      EXPECT_LT(across, 18) << what;
      EXPECT_GT(along, characters * em * 0.8) << what;
      // A circle's frame passes through the corners of the letters' box.
      const double round = look.shape == StampFrame::Circle ? std::sqrt(2.0) : 1;
      EXPECT_LT(along, (characters * em * 1.1 + 2 * em) * round) << what;
      EXPECT_TRUE(QRectF(QPointF(0, 0), mark.size).contains(mark.frame)) << what;

      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(StampPictureFile(mark, look.raster));
      out.close();
      const auto loaded = StampImage::Load(file);
      ASSERT_TRUE(loaded.has_value()) << what;
      const QSizeF natural = loaded->NaturalSizeMm(96 / 25.4);
      EXPECT_NEAR(natural.width(), mark.size.width(), 0.05) << what;
      EXPECT_NEAR(natural.height(), mark.size.height(), 0.05) << what;

      const QColor colour = WindowsColour(look.colour);
      const Ink ink = InkOf(file, mark, colour);
      // The letters alone cover a good share of their box.
      EXPECT_GT(ink.inFrame, characters * em * em * kDotsPerMm * kDotsPerMm * 0.08) << what;
      EXPECT_EQ(ink.outside, 0) << what;
      EXPECT_EQ(ink.otherColour, 0) << what;
    }
  }
}

TEST(StampMark, TheDrawingHoldsTheLettersAsOutlinesSizedInMillimetres) {
  const auto typeface =
      Typeface::Open(StampFaceName(U"IPAex明朝", SystemFaceCatalogue().VerticalFaces()));
  ASSERT_NE(typeface, nullptr);
  StampToolSettings settings;
  settings.text = U"親展";
  const StampMark mark = LayOutStampMark(settings, true, *typeface);
  const QByteArray svg = StampSvg(mark);
  EXPECT_FALSE(svg.contains("<text"));
  EXPECT_FALSE(svg.contains("<image"));
  EXPECT_TRUE(svg.contains("mm\" height=\""));
  EXPECT_GE(svg.count("<path"), 3);
}

TEST(StampMark, AFaceThatIsNotInstalledIsSetInOneOfItsKind) {
  const QStringList installed = {QStringLiteral("IPAex明朝"), QStringLiteral("IPAexゴシック")};
  EXPECT_EQ(StampFaceName(U"ＭＳ Ｐゴシック", installed), QStringLiteral("IPAexゴシック"));
  EXPECT_EQ(StampFaceName(U"ＭＳ 明朝", installed), QStringLiteral("IPAex明朝"));
  EXPECT_EQ(StampFaceName(U"IPAexゴシック", installed), QStringLiteral("IPAexゴシック"));
  EXPECT_EQ(StampFaceName(U"Comic", {QStringLiteral("Noto Sans CJK JP")}),
            QStringLiteral("Noto Sans CJK JP"));
}

}  // namespace
}  // namespace pk
