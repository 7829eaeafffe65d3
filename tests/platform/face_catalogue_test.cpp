/*
 * Checks the system catalogue of faces that have vertical forms. The list must hold the IPAex
 * faces under the English or Japanese name Qt gives, leave out faces without those forms, and come
 * sorted, and the default must be one of its entries. A catalogue given a path keeps its list
 * there as a digest line followed by one face a line. A later start takes that file only when it
 * is whole and matches.
 */
#include "platform/typesetting/face_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"

namespace pk {
namespace {

// True when either name of a face is in the list, since Qt may name it in English or in Japanese.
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

// What a start reads back from the kept list, written as `kept` after a first start made it.
TEST(SystemFaceCatalogue, AStartReadsTheKeptListOnlyWhenItWasMadeFromTheSameFaces) {
  TempFolder temp;
  const QString kept = QString::fromStdString((temp.path() / "cache" / "vertical-faces").string());
  const QStringList faces = SystemFaceCatalogue(kept).VerticalFaces();
  ASSERT_GE(faces.size(), 2);
  const std::string made = temp.Read("cache/vertical-faces");
  // The digest is the first line with its newline; a file with no newline gives an empty digest,
  // since npos plus one is zero.
  const std::string digest = made.substr(0, made.find('\n') + 1);
  EXPECT_EQ(made, digest + faces.join(u'\n').toStdString() + "\n");

  const std::string first = faces[0].toStdString();
  const struct {
    const char* what;
    std::string bytes;
    QStringList read;
  } kCases[] = {
      {"the same faces", digest + first + "\n", {faces[0]}},
      {"no face among them", digest, {}},
      {"other files", "0000\n" + first + "\n", faces},
      {"a face that is not installed", digest + first + "\nNo Such Face\n", faces},
      {"a cut list", digest + first, faces},
      {"an empty file", "", faces},
      {"a file too large to be one", digest + std::string(70000, 'x') + "\n", faces},
  };
  for (const auto& c : kCases) {
    temp.Write("cache/vertical-faces", c.bytes);
    EXPECT_EQ(SystemFaceCatalogue(kept).VerticalFaces(), c.read) << c.what;
    // A list that was not taken is made again and kept.
    if (c.read == faces) {
      EXPECT_EQ(temp.Read("cache/vertical-faces"), made) << c.what;
    }
  }
}

}  // namespace
}  // namespace pk
