/*
 * Checks that Typeface opens installed faces by their Latin or Japanese family name, refuses
 * unknown families, reports whether a face has vertical forms and keeps fractional pixel sizes.
 */
#include "platform/typesetting/typeface.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace pk {
namespace {

TEST(Typeface, OpensAnInstalledFaceByEitherOfItsNames) {
  for (const char* family : {"IPAexMincho", "IPAex明朝"}) {
    const auto typeface = Typeface::Open(QString::fromUtf8(family));
    ASSERT_NE(typeface, nullptr) << family;
    // IPAex's em box is its line: 0.88 em above the baseline and 0.12 below.
    EXPECT_NEAR(typeface->Ascent() / typeface->UnitsPerEm(), 0.88, 0.001);
    // 0.88 + 0.12 gives a line of exactly one em.
    EXPECT_NEAR(typeface->LineHeight() / typeface->UnitsPerEm(), 1.0, 0.001);
  }
}

TEST(Typeface, RefusesAFamilyTheSystemWouldSetInAnotherFace) {
  // Open gives nullptr rather than a substitute face.
  EXPECT_EQ(Typeface::Open(QStringLiteral("No Such Face Installed")), nullptr);
}

TEST(Typeface, TellsWhetherAFaceHasVerticalForms) {
  // Checking for DejaVu Sans first stops the test before Open's result for it is used.
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
  EXPECT_TRUE(Typeface::Open(QStringLiteral("IPAexMincho"))->HasVerticalForms());
  EXPECT_TRUE(Typeface::Open(QStringLiteral("IPAexGothic"))->HasVerticalForms());
  EXPECT_FALSE(Typeface::Open(QStringLiteral("DejaVu Sans"))->HasVerticalForms());
}

TEST(Typeface, KeepsFractionalPixelSizes) {
  const auto typeface = Typeface::Open(QStringLiteral("IPAexMincho"));
  ASSERT_NE(typeface, nullptr);
  // Non-integer sizes such as 41.25 and 9.5 come back unrounded.
  EXPECT_DOUBLE_EQ(typeface->AtPixelSize(41.25).pixelSize(), 41.25);
  EXPECT_DOUBLE_EQ(typeface->AtPixelSize(9.5).pixelSize(), 9.5);
}

}  // namespace
}  // namespace pk
