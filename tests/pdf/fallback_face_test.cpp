#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "pdf/harfbuzz_shaper.h"
#include "pdf/pdf_printer.h"
#include "pdf/poppler.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// A face named in settings from another machine prints in the face the Qt printer sets in its
// place, in a line and in a column.
TEST(PdfPrinter, SetsAFaceThatIsNotInstalledInTheQtPrintersFace) {
  TempFolder folder;
  for (const TextView face : {TextView(U"存在しない明朝"), TextView(U"@存在しない明朝")}) {
    const std::filesystem::path qt = folder.path() / "qt.pdf", bare = folder.path() / "bare.pdf";
    {
      QPdfWriter pdf(PathOf(qt));
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageMargins(QMarginsF());
      QPainter painter(&pdf);
      painter.scale(pdf.resolution() / 25.4, pdf.resolution() / 25.4);
      QtTextShaper shaper;
      shaper.Draw(painter, face, 14, 100, 20, U"東京都", TextLayerMode::ColumnsAsLines);
    }
    HarfBuzzShaper shaper;
    PdfPrinter printer(shaper);
    printer.FontName = Text(face);
    printer.CurrentX = 100;
    printer.CurrentY = 20;
    printer.Print(U"東京都");
    // The default face under its own name is the same face, embedded once.
    printer.FontName = U"IPAex明朝";
    printer.Print(U"千代田区");
    ASSERT_TRUE(printer.Write(bare));
    EXPECT_EQ(QString::fromStdString(folder.Read("bare.pdf")).count(u"/FontFile2"), 1);

    const QString faces = EmbeddedFaces(qt).join(u' ');
    ASSERT_FALSE(faces.isEmpty()) << ToUtf8(Text(face));
    EXPECT_EQ(EmbeddedFaces(bare).join(u' ').toStdString(), faces.toStdString())
        << ToUtf8(Text(face));
  }
}

}  // namespace
}  // namespace pk
