/*
 * Checks QtTextShaper in several ways: its millimetre measurements against IPAex faces, its
 * fallback to the catalogue's default face for a family that is not installed, and its handling of
 * empty text. It also checks that text it draws into a PDF comes back out as text through
 * pdftotext.
 */
#include "platform/typesetting/qt_text_shaper.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/typesetting/face_catalogue.h"

namespace pk {
namespace {

// The tolerance is tight because each IPAex character here advances exactly one em, so measured
// and expected lengths differ only by floating-point rounding.
constexpr double kTolerance = 1e-9;

TEST(QtTextShaper, SetsJapaneseCharactersOneEmApartAtAnySize) {
  QtTextShaper shaper;
  const Text tenCharacters = U"東京都千代田区一二三";
  // Faces with and without a leading @, and one named in Japanese, must all give ten ems.
  for (TextView face : {U"@IPAexMincho", U"IPAexMincho", U"@IPAexGothic", U"IPAexゴシック"}) {
    for (double points : {28.0, 10.5, 7.3}) {
      // At 10.5 points, ten characters measure 10 × 10.5 = 105 points, expressed in millimetres.
      EXPECT_NEAR(shaper.LineLength(face, points, tenCharacters),
                  10 * points * kMillimetresPerPoint, kTolerance)
          << ToUtf8(face) << " " << points;
    }
  }
}

TEST(QtTextShaper, LineHeightIsTheFacesAscentAndDescent) {
  QtTextShaper shaper;
  // IPAex faces fill their em box exactly, so a column is one em broad.
  EXPECT_NEAR(shaper.LineHeight(U"@IPAexMincho", 28), 28 * kMillimetresPerPoint, kTolerance);
  EXPECT_NEAR(shaper.LineHeight(U"IPAexMincho", 10.5), 10.5 * kMillimetresPerPoint, kTolerance);
  // A face whose line is taller than its em.
  EXPECT_NEAR(shaper.LineHeight(U"DejaVu Sans", 10) / (10 * kMillimetresPerPoint), 1.164, 0.001);
}

TEST(QtTextShaper, SetsAFaceThatIsNotInstalledInTheDefaultFace) {
  QtTextShaper shaper;
  // The fallback is named with the same leading @ as the unknown face, so both are measured the
  // same way.
  const Text fallback = U"@" + FromUtf8(SystemFaceCatalogue().DefaultFace().toStdString());
  const Text text = U"東京都－Tokyo";
  const double length = shaper.LineLength(U"@No Such Face", 12, text);
  EXPECT_GT(length, 0);
  // Exact equality, for length here and for line height below, shows the unknown family is set in
  // the fallback face itself.
  EXPECT_DOUBLE_EQ(length, shaper.LineLength(fallback, 12, text));
  EXPECT_DOUBLE_EQ(shaper.LineHeight(U"@No Such Face", 12), shaper.LineHeight(fallback, 12));
}

TEST(QtTextShaper, EmptyTextHasNoLengthButALine) {
  QtTextShaper shaper;
  EXPECT_EQ(shaper.LineLength(U"@IPAexMincho", 12, U""), 0);
  EXPECT_GT(shaper.LineHeight(U"@IPAexMincho", 12), 0);
}

// A printer receives the glyphs as text: a PDF of a column and a line reads back as written.
TEST(QtTextShaper, DrawsRealTextThatAPdfReadsBack) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // A missing pdftotext skips the test rather than failing it.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  {
    // The writer and painter live in this block so that their destruction finishes the PDF before
    // pdftotext reads it.
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    // Scaling by dots per inch over 25.4 millimetres per inch lets the shaper draw in millimetres,
    // the unit the page size is given in.
    painter.scale(pdf.resolution() / 25.4, pdf.resolution() / 25.4);
    QtTextShaper shaper;
    shaper.Draw(painter, U"@IPAexMincho", 14, 80, 10, U"１２３－４５６７");
    shaper.Draw(painter, U"IPAexMincho", 10.5, 5, 120, U"〒100-0001 Tokyo");
  }
  QProcess reader;
  reader.start(pdftotext, {path, QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(30000));
  // Whitespace is stripped because pdftotext may break lines or put spaces between glyphs, which
  // is why the expected line reads "〒100-0001Tokyo".
  const QString text = QString::fromUtf8(reader.readAllStandardOutput())
                           .remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(text.contains(QStringLiteral("１２３－４５６７"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("〒100-0001Tokyo"))) << text.toStdString();
}

}  // namespace
}  // namespace pk
