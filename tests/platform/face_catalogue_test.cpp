#include "platform/face_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pk {
namespace {

bool HoldsEither(const QStringList& faces, const char* english, const char* japanese) {
  return faces.contains(QString::fromUtf8(english)) || faces.contains(QString::fromUtf8(japanese));
}

TEST(SystemFaceCatalogue, OffersTheJapaneseFacesWithVerticalFormsInOrder) {
  const QStringList faces = SystemFaceCatalogue().VerticalFaces();
  EXPECT_TRUE(HoldsEither(faces, "IPAexMincho", "IPAex明朝")) << faces.join(u',').toStdString();
  EXPECT_TRUE(HoldsEither(faces, "IPAexGothic", "IPAexゴシック"));
  // Installed, but with no Japanese and no vertical forms.
  EXPECT_FALSE(faces.contains(QStringLiteral("DejaVu Sans")));
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

TEST(SystemFaceCatalogue, DefaultFaceIsIpaexMinchoUnderTheNameQtOffers) {
  SystemFaceCatalogue catalogue;
  const QString face = catalogue.DefaultFace();
  EXPECT_TRUE(face == QStringLiteral("IPAexMincho") || face == QString::fromUtf8("IPAex明朝"))
      << face.toStdString();
  EXPECT_TRUE(catalogue.VerticalFaces().contains(face));
}

}  // namespace
}  // namespace pk
