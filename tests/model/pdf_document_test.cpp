#include "model/pdf_document.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <limits>

#include "model/card_printer.h"
#include "model/card_session.h"
#include "pdf/harfbuzz_shaper.h"
#include "platform/printer.h"
#include "support/pdf_text.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// The same cards printed by Qt's PDF printer and by the program's own PDF writer, each with a
// session that measures with its own shaper: the two files must be the same cards.
class PdfDocumentTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    world.temp.Write("drive/pkpath.txt", (world.temp.path() / "book").string() + "\r\n");
    WriteData("add28L.ini", {});
    WriteData("add5.sys", {"1", "3"});
    const std::vector<std::string> names = {"山田　太郎", "佐々木　花子", "長谷川　一"};
    for (int i = 1; i <= 3; ++i)
      world.temp.Write("book/Add_Data/Gro3/■" + std::to_string(i),
                       CrLfFile({Cp932("100-000" + std::to_string(i)),
                                 Cp932("東京都千代田区丸の内" + std::to_string(i) + "－2－3"),
                                 Cp932("「見本ビル」、四階"), "", Cp932(names[i - 1]), "",
                                 "[TextEnd]", "", "-"}));
  }
  void WriteData(const std::string& file, const std::vector<std::string>& lines) const {
    world.temp.Write(std::filesystem::path("appdata/pktovari28") / file, CrLfFile(lines));
  }
  std::filesystem::path Pdf(const std::string& name) const { return world.temp.path() / name; }
  // Starts `session` as the renderer does for the hand-over, in the test's writing direction.
  void Start(CardSession& session) const {
    session.StartUp();
    session.SwitchDirection(GetParam());
    ASSERT_TRUE(session.ReceiveHandOver({}));
  }
  // Prints `first` to `last` of the group on `document` and ends it.
  static void PrintRange(CardSession& session, PrintDocument& document, int first, int last) {
    CardPrinter cards(session);
    ASSERT_EQ(cards.PrintRange(document, document, PrintChoice{}, first, last),
              BatchOutcome::Printed)
        << document.Failure().toStdString();
  }

  TestWorld world;
  HarfBuzzShaper ownShaper;
};

// Page `page` (from 1) drawn by poppler at 100 dots an inch.
QImage Drawn(const std::filesystem::path& pdf, int page) {
  const QString number = QString::number(page);
  const QString png = QString::fromStdString(pdf.string()) + QStringLiteral("-%1").arg(page);
  if (QProcess::execute(QStringLiteral("pdftoppm"),
                        {"-r", "100", "-png", "-singlefile", "-f", number, "-l", number,
                         QString::fromStdString(pdf.string()), png}) != 0)
    return {};
  return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The pixels of a full red.
qint64 RedPixels(const QImage& image) {
  qint64 red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
        ++red;
  return red;
}

// The share of the pixels whose grey differs by more than a third of the scale: a bar, a picture
// or a word missing or out of place shows as far more than the smoothing of the same edges.
// Qt's PDF rounds a page of the user's size to whole points, so the pages are laid over one
// another from their top-left corners, where the layouts measure from, and may differ by a pixel.
double DifferentShare(const QImage& a, const QImage& b) {
  const QSize common = a.size().boundedTo(b.size());
  if (a.isNull() || (a.size() - common).width() > 1 || (a.size() - common).height() > 1 ||
      (b.size() - common).width() > 1 || (b.size() - common).height() > 1)
    return 1;
  qint64 different = 0;
  for (int y = 0; y < common.height(); ++y)
    for (int x = 0; x < common.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85) ++different;
  return static_cast<double>(different) / (common.width() * common.height());
}

// The largest distance, in mm, between the sides of the words the two files' text layers give,
// taken group by group where one file splits what the other reads as one word (a column of
// single digits); infinite when the texts differ.
double LargestShift(const QList<PdfWord>& a, const QList<PdfWord>& b) {
  double largest = 0;
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    PdfWord left = a[i++], right = b[j++];
    const auto widen = [](PdfWord& group, const PdfWord& word) {
      group.text += word.text;
      group.xMin = std::min(group.xMin, word.xMin);
      group.yMin = std::min(group.yMin, word.yMin);
      group.xMax = std::max(group.xMax, word.xMax);
      group.yMax = std::max(group.yMax, word.yMax);
    };
    while (left.text != right.text) {
      if (left.text.size() < right.text.size() && i < a.size())
        widen(left, a[i++]);
      else if (right.text.size() < left.text.size() && j < b.size())
        widen(right, b[j++]);
      else
        return std::numeric_limits<double>::infinity();
    }
    for (const double shift : {left.xMin - right.xMin, left.yMin - right.yMin,
                               left.xMax - right.xMax, left.yMax - right.yMax})
      largest = std::max(largest, std::abs(shift));
  }
  return i == a.size() && j == b.size() ? largest : std::numeric_limits<double>::infinity();
}

TEST_P(PdfDocumentTest, TheOwnPdfOfABatchIsQtsPdfPageForPageAndWordForWord) {
  CardSession qtSession(world.services);
  Start(qtSession);
  Printer qtPdf(world.shaper, QString::fromStdString(Pdf("qt.pdf").string()));
  PrintRange(qtSession, qtPdf, 1, 3);

  CardSession ownSession(world.services, ownShaper);
  Start(ownSession);
  PdfDocument ownPdf(ownShaper, QString::fromStdString(Pdf("own.pdf").string()));
  PrintRange(ownSession, ownPdf, 1, 3);
  EXPECT_EQ(ownPdf.PageCount(), 3);

  const PdfPage qtPage = ReadPdf(Pdf("qt.pdf"));
  const PdfPage ownPage = ReadPdf(Pdf("own.pdf"));
  // Within a point, which Qt rounds the user's size to.
  EXPECT_NEAR(ownPage.widthMm, qtPage.widthMm, 0.36);
  EXPECT_NEAR(ownPage.heightMm, qtPage.heightMm, 0.36);
  const QString qtText = PdfText(Pdf("qt.pdf"), {QStringLiteral("-raw")});
  EXPECT_TRUE(qtText.contains(QStringLiteral("佐々木"))) << qtText.toStdString();
  EXPECT_EQ(PdfText(Pdf("own.pdf"), {QStringLiteral("-raw")}), qtText);
  EXPECT_LT(LargestShift(ownPage.words, qtPage.words), 0.05);
  for (int page = 1; page <= 3; ++page)
    EXPECT_LT(DifferentShare(Drawn(Pdf("own.pdf"), page), Drawn(Pdf("qt.pdf"), page)), 0.002)
        << page;
}

TEST_P(PdfDocumentTest, AStampPictureAndAnEmptyDocumentAsQtsPdfHasThem) {
  QImage red(60, 40, QImage::Format_ARGB32);
  red.fill(Qt::red);
  CardSession qtSession(world.services);
  Start(qtSession);
  qtSession.PlaceStampPicture(StampImage(red));
  Printer qtPdf(world.shaper, QString::fromStdString(Pdf("qt.pdf").string()));
  PrintRange(qtSession, qtPdf, 2, 2);

  CardSession ownSession(world.services, ownShaper);
  Start(ownSession);
  ownSession.PlaceStampPicture(StampImage(red));
  PdfDocument ownPdf(ownShaper, QString::fromStdString(Pdf("own.pdf").string()));
  PrintRange(ownSession, ownPdf, 2, 2);
  const QImage qtDrawn = Drawn(Pdf("qt.pdf"), 1);
  const QImage ownDrawn = Drawn(Pdf("own.pdf"), 1);
  EXPECT_LT(DifferentShare(ownDrawn, qtDrawn), 0.002);
  // The picture, 60 x 40 screen pixels, covers some 2,000 pixels of the page at 100 dpi.
  EXPECT_GT(RedPixels(qtDrawn), 1500);
  EXPECT_NEAR(RedPixels(ownDrawn), RedPixels(qtDrawn), 100);

  // A document ended with nothing on it writes no file, as a printer prints nothing.
  PdfDocument empty(ownShaper, QString::fromStdString(Pdf("empty.pdf").string()));
  EXPECT_FALSE(empty.EndDoc());
  EXPECT_EQ(empty.Failure(), QStringLiteral("nothing was printed"));
  EXPECT_FALSE(std::filesystem::exists(Pdf("empty.pdf")));
}

INSTANTIATE_TEST_SUITE_P(BothDirections, PdfDocumentTest, testing::Values(kVertical, kHorizontal));

}  // namespace
}  // namespace pk
