#include "pdf/pdf_printer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "pdf/harfbuzz_shaper.h"
#include "pdf/poppler.h"
#include "support/file_size_limit.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

long Twips(double mm) {
  return std::lround(mm * kTwipsPerMm);
}

// Each page keeps the paper and orientation it began with, though the next one's are set while
// it is drawn; a feed with nothing drawn since the last still prints an empty page; a line and a
// column read back as written.
TEST(PdfPrinter, PrintsEachPageOnItsOwnPaperAndItsTextReadsBack) {
  TempFolder folder;
  HarfBuzzShaper shaper;
  PdfPrinter printer(shaper);
  ASSERT_TRUE(printer.SetPaperSize(kPaperA4));
  printer.FontName = U"IPAex明朝";
  printer.FontSize = 14;
  printer.CurrentX = 20;
  printer.CurrentY = 30;
  printer.Print(U"山田太郎様");
  ASSERT_TRUE(printer.SetPaperSize(43));  // the postcard, lying wide
  ASSERT_TRUE(printer.SetOrientation(kLandscape));
  EXPECT_EQ(printer.PageCount(), 1);
  printer.NewPage();
  EXPECT_EQ(printer.PageCount(), 1);

  printer.FontName = U"@IPAex明朝";
  printer.CurrentX = 10;
  printer.CurrentY = 20;
  printer.Print(U"東京都千代田区");
  printer.NewPage();
  ASSERT_TRUE(printer.SetWidth(Twips(120)));
  ASSERT_TRUE(printer.SetHeight(Twips(235)));
  ASSERT_TRUE(printer.SetOrientation(kPortrait));
  printer.NewPage();
  EXPECT_EQ(printer.PageCount(), 3);
  ASSERT_TRUE(printer.Write(folder.path() / "three.pdf"));

  const std::filesystem::path pdf = folder.path() / "three.pdf";
  EXPECT_EQ(PageCountOf(pdf), 3);
  const std::vector<QSizeF> expected = {
      {210 * kPointsPerMm, 297 * kPointsPerMm},
      {148 * kPointsPerMm, 100 * kPointsPerMm},
      {120 * kPointsPerMm, 235 * kPointsPerMm},
  };
  const std::vector<QSizeF> sizes = PageSizes(pdf, 3);
  ASSERT_EQ(sizes.size(), expected.size());
  for (size_t k = 0; k < sizes.size(); ++k) {
    EXPECT_NEAR(sizes[k].width(), expected[k].width(), 0.1) << "page " << k + 1;
    EXPECT_NEAR(sizes[k].height(), expected[k].height(), 0.1) << "page " << k + 1;
  }
  const QStringList pages = PdfText(pdf, {QStringLiteral("-raw")}).split(u'\f');
  ASSERT_GE(pages.size(), 3);
  EXPECT_EQ(pages[0].trimmed(), QStringLiteral("山田太郎様"));
  EXPECT_EQ(pages[1].trimmed(), QStringLiteral("東京都千代田区"));
  EXPECT_EQ(pages[2].trimmed(), QString());
}

// A picture shows its colours where it is placed, its top row at the top, a pixel with no alpha
// letting the paper through and one with half letting half; drawn on every page, it is stored
// once; pixels that do not make its size are refused.
TEST(PdfPrinter, PaintsAPictureWithItsAlphaWherePlaced) {
  TempFolder folder;
  HarfBuzzShaper shaper;
  PdfPrinter printer(shaper);
  ASSERT_TRUE(printer.SetPaperSize(43));
  const std::vector<uint8_t> pixels = {
      255, 0, 0,   255, /**/ 0, 255, 0,   0,    // red, a green that is not there
      0,   0, 255, 255, /**/ 0, 0,   255, 128,  // blue, a blue half there
  };
  const RgbaPicture picture{2, 2, pixels};
  EXPECT_FALSE(printer.PaintPicture({3, 2, pixels}, 0, 0, 10, 10));
  EXPECT_EQ(printer.PageCount(), 0);
  ASSERT_TRUE(printer.PaintPicture(picture, 20, 30, 40, 40));
  printer.NewPage();
  ASSERT_TRUE(printer.PaintPicture(picture, 20, 30, 40, 40));
  const std::filesystem::path pdf = folder.path() / "picture.pdf";
  ASSERT_TRUE(printer.Write(pdf));
  EXPECT_EQ(PageCountOf(pdf), 2);
  EXPECT_EQ(QString::fromStdString(folder.Read("picture.pdf")).count(u"/ColorSpace /DeviceRGB"), 1);

  constexpr int kDpi = 100;
  const QImage page = DrawnPage(pdf, kDpi);
  ASSERT_FALSE(page.isNull());
  const struct {
    double x, y;  // mm
    QColor colour;
  } kSeen[] = {
      {30, 40, QColor(255, 0, 0)},      {50, 40, QColor(255, 255, 255)},
      {30, 60, QColor(0, 0, 255)},      {50, 60, QColor(127, 127, 255)},
      {80, 120, QColor(255, 255, 255)},
  };
  for (const auto& seen : kSeen) {
    const QColor drawn = page.pixelColor(static_cast<int>(seen.x * kDpi / 25.4),
                                         static_cast<int>(seen.y * kDpi / 25.4));
    EXPECT_NEAR(drawn.red(), seen.colour.red(), 8) << seen.x << ", " << seen.y;
    EXPECT_NEAR(drawn.green(), seen.colour.green(), 8) << seen.x << ", " << seen.y;
    EXPECT_NEAR(drawn.blue(), seen.colour.blue(), 8) << seen.x << ", " << seen.y;
  }
}

// A write that fails, for a folder that is not there or a disk that takes no more, leaves no file
// and the old one whole; the pages are still there to be written again. A batch long enough to be
// kept on the disk while it is drawn reads back whole.
TEST(PdfPrinter, AWriteThatFailsLeavesNothingBehind) {
  // 4000 pages pass the megabyte a document keeps in memory.
  for (const int pages : {1, 4000}) {
    SCOPED_TRACE(pages);
    TempFolder folder;
    HarfBuzzShaper shaper;
    PdfPrinter printer(shaper);
    printer.FontName = U"IPAex明朝";
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) printer.NewPage();
      printer.CurrentY = 20;
      printer.Print(U"佐藤陽菜様" + FromUtf8(std::to_string(page)));
    }
    EXPECT_EQ(printer.PageCount(), pages);

    EXPECT_FALSE(printer.Write(folder.path() / "gone" / "card.pdf"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone"));
    folder.Write("card.pdf", "old");
    {
      FileSizeLimit full;
      EXPECT_FALSE(printer.Write(folder.path() / "card.pdf"));
    }
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"card.pdf"});
    EXPECT_EQ(folder.Read("card.pdf"), "old");

    ASSERT_TRUE(printer.Write(folder.path() / "card.pdf"));
    const std::filesystem::path pdf = folder.path() / "card.pdf";
    EXPECT_EQ(PageCountOf(pdf), pages);
    const QString last = QString::number(pages);
    EXPECT_EQ(PdfText(pdf, {QStringLiteral("-raw"), QStringLiteral("-f"), last}).trimmed(),
              QStringLiteral("佐藤陽菜様") + last);
  }
}

}  // namespace
}  // namespace pk
