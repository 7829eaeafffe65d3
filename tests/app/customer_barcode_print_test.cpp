#include <gtest/gtest.h>

#include <QJsonObject>
#include <QStandardPaths>

#include "core/barcode/customer_barcode.h"
#include "core/text/cp932.h"
#include "support/barcode_reading.h"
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
    for (const Addressee& to : kAddressees) {
      const std::string number = std::to_string(++i);
      temp.Write("book/Add_Data/Gro3/■" + number,
                 EncodeCp932(U"100-0013\r\n" + Text(to.line1) + U"\r\n" + Text(to.line2) + U"\r\n" +
                             Text(to.line3) + U"\r\n山田太郎\r\n\r\n[TextEnd]\r\n\r\n\r\n"));
    }
  }
  QStringList HandOver() const {
    return {"--hand-over", "--address-book",
            QString::fromStdString((temp.path() / "book").string())};
  }

  static QJsonObject BarcodeOf(const RenderRun& run) {
    const QList<QJsonObject> all = BarcodesOf(run);
    return all.isEmpty() ? QJsonObject() : all.front();
  }
  static QList<QJsonObject> BarcodesOf(const RenderRun& run) {
    return LinesOf(run, QStringLiteral("barcode"));
  }
  static QList<QJsonObject> LinesOf(const RenderRun& run, const QString& kind) {
    QList<QJsonObject> lines;
    for (const QJsonObject& line : run.lines)
      if (line[QStringLiteral("kind")].toString() == kind) lines << line;
    return lines;
  }

  QString File(const char* name) const {
    return QString::fromStdString((temp.path() / name).string());
  }

  TempFolder temp;
};

Box BoxOf(const QJsonObject& line) {
  return {line[QStringLiteral("x")].toDouble(), line[QStringLiteral("y")].toDouble(),
          line[QStringLiteral("width")].toDouble(), line[QStringLiteral("height")].toDouble()};
}

Lying LyingOf(const QJsonObject& barcode, bool turnedPage) {
  return LyingOn(barcode[QStringLiteral("run")].toString() == QStringLiteral("down"), turnedPage);
}

// Renders page `page` of a PDF at 600 dots an inch and reads the barcode the JSON line places
// there back bar by bar: the JSON's code, at the size and with the clear margin the manual asks
// for.
void ExpectReadsBack(const QString& pdf, int page, const QJsonObject& barcode, bool turnedPage,
                     const QString& png) {
  ExpectReadsBackAt600(PdfPageAt600(pdf, page, png), BoxOf(barcode), LyingOf(barcode, turnedPage),
                       barcode[QStringLiteral("code")].toString().toStdString());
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
// preview of that record shows: the same code, run and place on the card, which the printer's
// page holds turned a quarter, the card's top to its left.
TEST_F(CustomerBarcodePrint, EachCardOfABatchReadsBackAsItsAddresseesCode) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  WriteDocument();
  WriteGroup();
  const QStringList options = HandOver() + QStringList{"--direction", "0", "--paper", "0"};
  const QStringList batch = options + QStringList{"--batch", "all"};
  const RenderRun run = Run(batch + QStringList{"--surface", "printer"});
  const QList<QJsonObject> printed = BarcodesOf(run);
  ASSERT_EQ(printed.size(), std::size(kAddressees));
  const QList<QJsonObject> pages = LinesOf(run, QStringLiteral("page"));
  ASSERT_FALSE(pages.isEmpty());
  const double originX = pages.front()[QStringLiteral("OriginX")].toDouble();
  const double originY = pages.front()[QStringLiteral("OriginY")].toDouble();
  Run(batch + QStringList{"--format", "pdf", "--out", File("batch.pdf")});
  for (qsizetype i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(printed[i][QStringLiteral("page")].toInt(), i + 1);
    EXPECT_EQ(printed[i][QStringLiteral("code")].toString().toStdString(), kAddressees[i].code);
    ExpectReadsBack(File("batch.pdf"), static_cast<int>(i + 1), printed[i], true, File("page.png"));

    const RenderRun preview = Run(options + QStringList{"--record", QString::number(i + 1)});
    const QJsonObject shown = BarcodeOf(preview);
    EXPECT_EQ(shown[QStringLiteral("code")], printed[i][QStringLiteral("code")]);
    EXPECT_EQ(shown[QStringLiteral("run")], printed[i][QStringLiteral("run")]);
    const double W = preview.lines.back()[QStringLiteral("W")].toDouble();
    const Box card = BoxOf(shown), page = BoxOf(printed[i]);
    EXPECT_NEAR(page.x, originY + card.y, 0.01);
    EXPECT_NEAR(page.y, originX + W - card.x - card.width, 0.01);
    EXPECT_NEAR(page.width, card.height, 0.01);
    EXPECT_NEAR(page.height, card.width, 0.01);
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
