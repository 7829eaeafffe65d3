#include <gtest/gtest.h>

#include <QPageSize>

#include "pdf/harfbuzz_shaper.h"
#include "pdf/pdf_printer.h"

namespace pk {
namespace {

// The PDF printer knows the Windows paper numbers the Qt printer knows, at the same sizes.
TEST(PdfPrinter, KnowsEveryWindowsPaperTheQtPrinterKnows) {
  HarfBuzzShaper shaper;
  int known = 0;
  for (int number = 1; number <= 300; ++number) {
    if (number == kPaperUser) continue;
    PdfPrinter printer(shaper);
    const QPageSize::PageSizeId id = QPageSize::id(number);
    ASSERT_EQ(printer.SetPaperSize(number), id != QPageSize::Custom) << "paper " << number;
    if (id == QPageSize::Custom) continue;
    ++known;
    // Qt's sizes in points are whole points; its papers are defined in millimetres or inches.
    const QPageSize paper(id);
    ASSERT_TRUE(paper.definitionUnits() == QPageSize::Millimeter ||
                paper.definitionUnits() == QPageSize::Inch)
        << "paper " << number;
    const QSizeF points =
        paper.definitionSize() * (paper.definitionUnits() == QPageSize::Inch ? 72 : 72 / 25.4);
    EXPECT_NEAR(printer.ScaleWidth() * 72 / 25.4, points.width(), 0.01) << "paper " << number;
    EXPECT_NEAR(printer.ScaleHeight() * 72 / 25.4, points.height(), 0.01) << "paper " << number;
  }
  EXPECT_GT(known, 100);
}

}  // namespace
}  // namespace pk
