#include <gtest/gtest.h>

#include <QRegularExpression>

#include "pdf/harfbuzz_shaper.h"
#include "pdf/pdf_printer.h"
#include "pdf/poppler.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The six capitals before a subset face's name, as pdffonts lists the first face of `pdf`.
QString SubsetTagOf(const std::filesystem::path& pdf) {
  static const QRegularExpression tag(QStringLiteral(R"(^([A-Z]{6})\+)"),
                                      QRegularExpression::MultilineOption);
  return tag.match(Poppler(QStringLiteral("pdffonts"), {PathOf(pdf)})).captured(1);
}

// Documents that cut one face to other glyphs name their subsets apart, so that a tool that
// merges them (a print shop's imposition) cannot take one subset for the other; the same glyphs
// give the same name, so a document is written the same way each time.
TEST(PdfPrinter, NamesEachSubsetAfterItsGlyphs) {
  TempFolder folder;
  const auto write = [&](const std::string& name, TextView text) {
    HarfBuzzShaper shaper;
    PdfPrinter printer(shaper);
    printer.FontName = U"IPAexMincho";
    printer.Print(text);
    const std::filesystem::path pdf = folder.path() / name;
    EXPECT_TRUE(printer.Write(pdf));
    return SubsetTagOf(pdf);
  };
  const QString yamada = write("yamada.pdf", U"山田");
  ASSERT_EQ(yamada.size(), 6) << yamada.toStdString();
  EXPECT_NE(write("sato.pdf", U"佐藤"), yamada);
  EXPECT_EQ(write("again.pdf", U"山田"), yamada);
}

}  // namespace
}  // namespace pk
