#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "core/barcode/customer_barcode.h"
#include "core/text/cp932.h"
#include "support/render_process.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The manual's overview example (p17) and its code.
const char* const kCode = "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 5 0 3 CC4 CC4 CC4 CC4 9 SPC";

// Addressees of several lengths on the manual's town, with their codes worked out by hand: a
// short one, the manual's own, and three long lines whose number is cut to thirteen characters.
struct Addressee {
  TextView line1, line2, line3;
  const char* code;
};
const Addressee kAddressees[] = {
    {U"東京都千代田区霞が関2-1", U"", U"",
     "STC 1 0 0 0 0 1 3 2 - 1 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC3 SPC"},
    {U"東京都千代田区霞が関1丁目3番2号", U"郵便プラザ503室", U"", kCode},
    {U"東京都千代田区霞が関1丁目3番2号", U"郵便プラザ1234-5678", U"霞が関ビルディング東館",
     "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 1 2 3 4 - 5 6 4 SPC"},
};

class CustomerBarcodePrint : public testing::Test {
 protected:
  // A saved document addressed to the manual's example (or another addressee), with a sender, and
  // the switch on in the program's own settings.
  void WriteDocument(TextView code = U"100-0013", const Addressee& to = kAddressees[1]) const {
    std::string ini =
        "Ver. 28.00     \r\n 0 \r\n 0 \r\n 0 \r\nIPAexMincho\r\n" + EncodeCp932(U"様") + "\r\n";
    for (TextView field : {code, to.line1, to.line2, to.line3, TextView(U"山田太郎"), TextView()})
      ini += "\r\n%#$#$%" + EncodeCp932(field) + "\r\n";
    ini += "\r\n 1 \r\n\r\n\r\nVer8.03\r\n 0 \r\n 0 \r\nVer10\r\n";
    for (int i = 0; i < 45; ++i) ini += "0\r\n";
    ini += EncodeCp932(U"様") + "\r\n0\r\n1\r\n1\r\n0\r\n\r\n";
    temp.Write("data/pktovari28/tovari.ini", ini);
    // A sender in the lower left, as most cards have one.
    std::string sender;
    for (TextView field :
         {TextView(U"150-0001"), TextView(U"東京都渋谷区神宮前3-2-1"), TextView(U"メゾン原宿201"),
          TextView(U"佐藤花子"), TextView(), TextView()})
      sender += "%#$#$%" + EncodeCp932(field) + "\r\n";
    sender += "\r\n\r\n\r\n\r\n\r\n";
    temp.Write("data/pktovari28/tovariS0.ini", sender);
    temp.Write("data/pktovari28/tovariS1.ini", sender);
    temp.Write("config/Pelkora/pktovari.conf", "[General]\nCustomerBarcode=true\n");
  }

  RenderRun Run(const QStringList& arguments) const {
    RenderRun run = RunRender(temp.path() / "data", arguments, {}, temp.path() / "config");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return run;
  }

  // A group of the addressees above, handed over by the address book.
  void WriteGroup() const {
    temp.Write("data/pktovari28/add28L.ini", "");
    temp.Write("data/pktovari28/add5.sys", "1\r\n3\r\n");
    int i = 0;
    for (const Addressee& to : kAddressees)
      temp.Write("book/Add_Data/Gro3/■" + std::to_string(++i),
                 EncodeCp932(U"100-0013\r\n" + Text(to.line1) + U"\r\n" + Text(to.line2) + U"\r\n" +
                             Text(to.line3) + U"\r\n山田太郎\r\n\r\n[TextEnd]\r\n\r\n\r\n"));
  }
  QStringList HandOver() const {
    return {"--hand-over", "--address-book",
            QString::fromStdString((temp.path() / "book").string()), "--batch", "all"};
  }

  static QJsonObject BarcodeOf(const RenderRun& run) {
    const QList<QJsonObject> all = BarcodesOf(run);
    return all.isEmpty() ? QJsonObject() : all.front();
  }
  static QList<QJsonObject> BarcodesOf(const RenderRun& run) {
    QList<QJsonObject> barcodes;
    for (const QJsonObject& line : run.lines)
      if (line[QStringLiteral("kind")].toString() == QStringLiteral("barcode")) barcodes << line;
    return barcodes;
  }

  QString File(const char* name) const {
    return QString::fromStdString((temp.path() / name).string());
  }

  TempFolder temp;
};

struct Box {
  double x, y, width, height;
};

Box BoxOf(const QJsonObject& line) {
  return {line[QStringLiteral("x")].toDouble(), line[QStringLiteral("y")].toDouble(),
          line[QStringLiteral("width")].toDouble(), line[QStringLiteral("height")].toDouble()};
}

bool Dark(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         qGray(image.pixel(x, y)) < 128;
}

// Dark pixels in the band `clear` mm wide around the box, `pixelsPerMm` a millimetre.
int DarkAround(const QImage& image, const Box& box, double pixelsPerMm, double clear) {
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMm)); };
  const double slack = 0.15;  // the bars' own anti-aliased edges
  int dark = 0;
  for (int y = px(box.y - clear); y <= px(box.y + box.height + clear); ++y) {
    for (int x = px(box.x - clear); x <= px(box.x + box.width + clear); ++x) {
      const bool inside = x >= px(box.x - slack) && x <= px(box.x + box.width + slack) &&
                          y >= px(box.y - slack) && y <= px(box.y + box.height + slack);
      if (!inside && Dark(image, x, y)) ++dark;
    }
  }
  return dark;
}

// What a reader of the page finds in the region: the bars in reading order with their measured
// sizes. A barcode across the card lies across its image; one standing down the card is read
// from the top, its bars' tops to the right. The printer's page of vertical writing lies turned a
// quarter: there a barcode across the card is read from the page's bottom upwards, its tops
// towards the page's left, and one standing down the card lies across the page.
enum class Lying { Across, Up, Down };

Lying LyingOf(const QJsonObject& barcode, bool turnedPage) {
  const bool down = barcode[QStringLiteral("run")].toString() == QStringLiteral("down");
  if (turnedPage) return down ? Lying::Across : Lying::Up;
  return down ? Lying::Down : Lying::Across;
}

struct Reading {
  std::vector<Bar> bars;
  double barWidth = 0, pitch = 0, longBar = 0;  // millimetres
};

Reading ReadBars(const QImage& image, const Box& region, double pixelsPerMm, Lying lying) {
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMm)); };
  // u runs along the reading, v along a bar from its top.
  const bool across = lying == Lying::Across;
  const int u_count = px(across ? region.width : region.height);
  const int v_count = px(across ? region.height : region.width);
  const auto dark = [&](int u, int v) {
    switch (lying) {
      case Lying::Up:
        return Dark(image, px(region.x) + v, px(region.y + region.height) - u);
      case Lying::Down:
        return Dark(image, px(region.x + region.width) - v, px(region.y) + u);
      case Lying::Across:
        break;
    }
    return Dark(image, px(region.x) + u, px(region.y) + v);
  };
  struct Found {
    int start, end, top, bottom;
  };
  std::vector<Found> found;
  for (int u = 0; u < u_count; ++u) {
    int top = -1, bottom = -1;
    for (int v = 0; v < v_count; ++v) {
      if (!dark(u, v)) continue;
      if (top < 0) top = v;
      bottom = v;
    }
    if (top < 0) continue;
    if (!found.empty() && found.back().end == u - 1) {
      Found& bar = found.back();
      bar.end = u;
      bar.top = std::min(bar.top, top);
      bar.bottom = std::max(bar.bottom, bottom);
    } else {
      found.push_back({u, u, top, bottom});
    }
  }
  Reading reading;
  if (found.size() < 2) return reading;
  int top = v_count, bottom = 0;
  double widths = 0;
  for (const Found& bar : found) {
    top = std::min(top, bar.top);
    bottom = std::max(bottom, bar.bottom);
    widths += bar.end - bar.start + 1;
  }
  const double height = bottom - top + 1;
  for (const Found& bar : found) {
    const bool up = bar.top - top < height * 0.15;
    const bool down = bottom - bar.bottom < height * 0.15;
    reading.bars.push_back(up && down ? Bar::Long
                           : up       ? Bar::Ascender
                           : down     ? Bar::Descender
                                      : Bar::Timing);
  }
  reading.barWidth = widths / static_cast<double>(found.size()) / pixelsPerMm;
  reading.pitch = static_cast<double>(found.back().start - found.front().start) /
                  static_cast<double>(found.size() - 1) / pixelsPerMm;
  reading.longBar = height / pixelsPerMm;
  return reading;
}

// Renders page `page` of a PDF at 600 dots an inch and reads the barcode in `box` back bar by bar:
// the code it gives, at the size and with the clear margin the manual asks for.
void ExpectReadsBack(const QString& pdf, int page, const QJsonObject& barcode, bool turnedPage,
                     const QString& png) {
  const QString number = QString::number(page);
  ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                              {"-r", "600", "-gray", "-png", "-singlefile", "-f", number, "-l",
                               number, pdf, png.chopped(4)}),
            0);
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  const double per_mm = 600 / 25.4;
  const Box box = BoxOf(barcode);
  const Box region{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
  const Reading reading = ReadBars(image, region, per_mm, LyingOf(barcode, turnedPage));
  EXPECT_EQ(BarcodeText(ReadBarcodeBars(reading.bars)),
            barcode[QStringLiteral("code")].toString().toStdString());
  // 10 points: bars 0.5 to 0.7 mm wide at a pitch of 0.95 to 1.3 mm, the long bar 3.4 to 3.6;
  // the long bar is drawn 3.6 mm, which the raster's edges may widen by a pixel.
  EXPECT_NEAR(reading.barWidth, 0.6, 0.1);
  EXPECT_NEAR(reading.pitch, 1.2, 0.05);
  EXPECT_NEAR(reading.longBar, 3.5, 0.1 + 1 / per_mm);
  EXPECT_EQ(DarkAround(image, box, per_mm, 2), 0);
}

// The printed PDF of the postcard and the long No. 3 envelope in each writing direction, read
// back, gives the code of each addressee; on the vertical postcard, whose columns leave no line
// across free, the barcode stands down the card beside the address.
TEST_F(CustomerBarcodePrint, APrintedCardReadsBackAsTheManualsCode) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  for (const int paper : {4, 0}) {
    for (const int direction : {1, 0}) {
      for (const Addressee& to : kAddressees) {
        SCOPED_TRACE(testing::Message()
                     << "paper " << paper << " direction " << direction << " " << to.code);
        WriteDocument(U"100-0013", to);
        const QStringList options = {QStringLiteral("--direction"), QString::number(direction),
                                     QStringLiteral("--paper"), QString::number(paper)};
        const QJsonObject printed = BarcodeOf(Run(options + QStringList{"--surface", "printer"}));
        ASSERT_EQ(printed[QStringLiteral("code")].toString().toStdString(), to.code);
        if (paper == 0 && direction == 0) {
          EXPECT_EQ(printed[QStringLiteral("run")].toString(), QStringLiteral("down"));
        }
        Run(options + QStringList{"--format", "pdf", "--out", File("card.pdf")});
        ExpectReadsBack(File("card.pdf"), 1, printed, direction == 0, File("card.png"));
      }
    }
  }
}

// The batch of a vertical postcard gives each record its own barcode on its own page, the one the
// preview of that record shows.
TEST_F(CustomerBarcodePrint, EachCardOfABatchReadsBackAsItsAddresseesCode) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  WriteDocument();
  WriteGroup();
  const QStringList options = HandOver() + QStringList{"--direction", "0", "--paper", "0"};
  const QList<QJsonObject> printed = BarcodesOf(Run(options + QStringList{"--surface", "printer"}));
  ASSERT_EQ(printed.size(), std::size(kAddressees));
  Run(options + QStringList{"--format", "pdf", "--out", File("batch.pdf")});
  for (qsizetype i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(printed[i][QStringLiteral("page")].toInt(), i + 1);
    EXPECT_EQ(printed[i][QStringLiteral("code")].toString().toStdString(), kAddressees[i].code);
    ExpectReadsBack(File("batch.pdf"), static_cast<int>(i + 1), printed[i], true, File("page.png"));
  }
}

// On the postcard and both long envelopes, in both directions, the preview places the barcode in
// the printable area, outside the postmark corner, with nothing drawn within 2 mm of it, and draws
// the bars that read back as the code.
TEST_F(CustomerBarcodePrint, ThePreviewPlacesItInsideTheAreaAndClearOfEveryText) {
  WriteDocument();
  for (const int paper : {0, 2, 4}) {
    for (const int direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "paper " << paper << " direction " << direction);
      const QStringList options = {QStringLiteral("--direction"), QString::number(direction),
                                   QStringLiteral("--paper"), QString::number(paper)};
      const RenderRun run = Run(options);
      const QJsonObject state = run.lines.back();
      const double W = state[QStringLiteral("W")].toDouble();
      const double H = state[QStringLiteral("H")].toDouble();
      const QJsonObject barcode = BarcodeOf(run);
      ASSERT_EQ(barcode[QStringLiteral("code")].toString().toStdString(), kCode);
      const Box box = BoxOf(barcode);
      EXPECT_GE(box.x, 10);
      EXPECT_GE(box.y, 10);
      EXPECT_LE(box.x + box.width, W - 10);
      EXPECT_LE(box.y + box.height, H - 10);
      EXPECT_TRUE(box.x >= 70 || box.y >= 35) << "in the postmark corner";
      const double points = barcode[QStringLiteral("points")].toDouble();
      EXPECT_GE(points, 8);
      EXPECT_LE(points, 10);
      Run(options + QStringList{"--format", "png", "--dpi", "300", "--out", File("card.png")});
      const QImage image(File("card.png"));
      EXPECT_EQ(DarkAround(image, box, 300 / 25.4, 2), 0);
      const Box region{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
      EXPECT_EQ(BarcodeText(ReadBarcodeBars(
                    ReadBars(image, region, 300 / 25.4, LyingOf(barcode, false)).bars)),
                kCode);
    }
  }
}

// An address the barcode cannot be made for prints without one, and the print says why once.
TEST_F(CustomerBarcodePrint, AnAddressWithoutBarcodePrintsWithoutOneAndSaysWhyOnce) {
  WriteDocument(U"100-0000");
  const RenderRun preview = Run({});
  EXPECT_FALSE(BarcodeOf(preview)[QStringLiteral("problem")].toString().isEmpty());
  const RenderRun printed = Run({"--surface", "printer"});
  EXPECT_TRUE(BarcodeOf(printed).isEmpty());
  EXPECT_EQ(printed.errors.count(QStringLiteral("カスタマバーコードを印刷できない宛名があります")),
            1);
}

}  // namespace
}  // namespace pk
