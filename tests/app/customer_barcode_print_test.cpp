#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "core/cp932.h"
#include "core/customer_barcode.h"
#include "support/render_process.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The manual's overview example (p17) and its code.
const char* const kCode = "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 5 0 3 CC4 CC4 CC4 CC4 9 SPC";

class CustomerBarcodePrint : public testing::Test {
 protected:
  // A saved document addressed to the manual's example, and the switch on in the program's own
  // settings.
  void WriteDocument(TextView code = U"100-0013") const {
    std::string ini =
        "Ver. 28.00     \r\n 0 \r\n 0 \r\n 0 \r\nIPAexMincho\r\n" + EncodeCp932(U"様") + "\r\n";
    for (TextView field :
         {code, TextView(U"東京都千代田区霞が関1丁目3番2号"), TextView(U"郵便プラザ503室"),
          TextView(), TextView(U"山田太郎"), TextView()})
      ini += "\r\n%#$#$%" + EncodeCp932(field) + "\r\n";
    ini += "\r\n 1 \r\n\r\n\r\nVer8.03\r\n 0 \r\n 0 \r\nVer10\r\n";
    for (int i = 0; i < 45; ++i) ini += "0\r\n";
    ini += EncodeCp932(U"様") + "\r\n0\r\n1\r\n1\r\n0\r\n\r\n";
    temp.Write("data/pktovari28/tovari.ini", ini);
    temp.Write("config/Pelkora/pktovari.conf", "[General]\nCustomerBarcode=true\n");
  }

  RenderRun Run(const QStringList& arguments) const {
    RenderRun run = RunRender(temp.path() / "data", arguments, {}, temp.path() / "config");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return run;
  }

  static QJsonObject BarcodeOf(const RenderRun& run) {
    for (const QJsonObject& line : run.lines)
      if (line[QStringLiteral("kind")].toString() == QStringLiteral("barcode")) return line;
    return {};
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

// What a reader of the printed page finds in the region: the bars in reading order with their
// measured sizes. On the turned page of vertical writing the bars lie across the page and are read
// from its bottom upwards, their tops towards the page's left.
struct Reading {
  std::vector<Bar> bars;
  double barWidth = 0, pitch = 0, longBar = 0;  // millimetres
};

Reading ReadBars(const QImage& image, const Box& region, double pixelsPerMm, bool turned) {
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMm)); };
  // u runs along the reading, v along a bar from its top.
  const int u_count = px(turned ? region.height : region.width);
  const int v_count = px(turned ? region.width : region.height);
  const auto dark = [&](int u, int v) {
    return turned ? Dark(image, px(region.x) + v, px(region.y + region.height) - u)
                  : Dark(image, px(region.x) + u, px(region.y) + v);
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

// The printed PDF of each writing direction, rendered at 600 dots an inch and read back bar by
// bar, gives the manual's code at the size and with the clear margin the manual asks for.
TEST_F(CustomerBarcodePrint, APrintedEnvelopeReadsBackAsTheManualsCode) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  WriteDocument();
  for (const int direction : {1, 0}) {
    SCOPED_TRACE(direction);
    const QStringList options = {QStringLiteral("--direction"), QString::number(direction),
                                 QStringLiteral("--paper"), QStringLiteral("4")};
    const QJsonObject printed = BarcodeOf(Run(options + QStringList{"--surface", "printer"}));
    ASSERT_EQ(printed[QStringLiteral("code")].toString().toStdString(), kCode);
    const Box box = BoxOf(printed);
    Run(options + QStringList{"--format", "pdf", "--out", File("card.pdf")});
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "600", "-gray", "-png", "-singlefile",
                                                       File("card.pdf"), File("card")}),
        0);
    const QImage page(File("card.png"));
    ASSERT_FALSE(page.isNull());
    const double per_mm = 600 / 25.4;
    const Box region{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    const Reading reading = ReadBars(page, region, per_mm, direction == 0);
    EXPECT_EQ(BarcodeText(ReadBarcodeBars(reading.bars)), kCode);
    // 10 points: bars 0.5 to 0.7 mm wide at a pitch of 0.95 to 1.3 mm, the long bar 3.4 to 3.6.
    EXPECT_NEAR(reading.barWidth, 0.6, 0.1);
    EXPECT_NEAR(reading.pitch, 1.2, 0.05);
    EXPECT_NEAR(reading.longBar, 3.5, 0.1);
    EXPECT_EQ(DarkAround(page, box, per_mm, 2), 0);
  }
}

// On the postcard and both long envelopes, in both directions, the preview places the barcode in
// the printable area, outside the postmark corner, with nothing drawn within 2 mm of it.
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
