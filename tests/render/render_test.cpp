#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>

#include "support/pdf_text.h"
#include "support/render_process.h"
#include "support/stored_lines.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

class Render : public testing::Test {
 protected:
  std::filesystem::path Data() const { return temp.path() / "data" / "pktovari28"; }

  RenderRun Run(const QStringList& arguments) { return RunRender(temp.path() / "data", arguments); }

  // A settings file as the program writes it: postal code 1234567 and the names (山田 様) in code
  // page 932.
  void WriteSavedDocument(const std::string& first = "山田", const std::string& second = "") const {
    std::string ini = "Ver. 28.00     \r\n 0 \r\n 0 \r\n 0 \r\nIPAexMincho\r\n\x97\x6c\r\n";
    for (const std::string& field : {std::string("1234567"), Cp932("東京都千代田区霞が関1丁目"),
                                     std::string(), std::string(), Cp932(first), Cp932(second)})
      ini += "\r\n%#$#$%" + field + "\r\n";
    ini += "\r\n 1 \r\n\r\n\r\nVer8.03\r\n 0 \r\n 0 \r\nVer10\r\n";
    for (int i = 0; i < 45; ++i) ini += "0\r\n";
    ini += "\x97\x6c\r\n0\r\n1\r\n1\r\n0\r\n\r\n";
    temp.Write("data/pktovari28/tovari.ini", ini);
  }

  TempFolder temp;
};

TEST_F(Render, WritesTextsMeasurersAndStateOfAFreshDataFolder) {
  const RenderRun run = Run({});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  ASSERT_GE(run.lines.size(), 3);
  EXPECT_EQ(run.lines.front()[QStringLiteral("kind")].toString(), QStringLiteral("text"));
  const QJsonObject measurers = run.lines[run.lines.size() - 2];
  EXPECT_EQ(measurers[QStringLiteral("kind")].toString(), QStringLiteral("measurers"));
  EXPECT_EQ(measurers[QStringLiteral("LabelP1")].toArray().size(), 6);
  const QJsonObject state = run.lines.back();
  EXPECT_EQ(state[QStringLiteral("kind")].toString(), QStringLiteral("state"));
  EXPECT_EQ(state[QStringLiteral("paper")].toInt(), 0);
  EXPECT_EQ(state[QStringLiteral("direction")].toInt(), 1);
  EXPECT_DOUBLE_EQ(state[QStringLiteral("SenderShift")].toDouble(), -5);
  EXPECT_DOUBLE_EQ(state[QStringLiteral("W")].toDouble(), 100);
  EXPECT_TRUE(std::filesystem::is_directory(Data()));
}

// The joint names after name 2 of the saved document stand beside tovari.ini, in tovariR.ini, and
// each is drawn as a line of its own with its honorific in both directions.
TEST_F(Render, DrawsTheSavedJointNamesAfterNameTwo) {
  WriteSavedDocument("山田太郎", "花子");
  temp.Write(
      "data/pktovari28/tovariR.ini",
      Cp932("Renmei2=一郎\r\nRenmei2Keisyou=くん\r\nRenmei3=ポチ\r\nRenmei3Keisyou=なし\r\n"));
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    const RenderRun run = Run({QStringLiteral("--direction"), direction});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList drawn;
    for (const QJsonObject& line : run.lines)
      drawn << line[QStringLiteral("text")].toString().remove(u' ').remove(u'\u3000');
    for (const QString& name :
         {QStringLiteral("花子様"), QStringLiteral("一郎くん"), QStringLiteral("ポチ")})
      EXPECT_TRUE(drawn.contains(name)) << direction.toStdString() << " " << name.toStdString();
  }
}

TEST_F(Render, DrawsTheSavedDocumentWithTheOptionsApplied) {
  WriteSavedDocument();
  const RenderRun run =
      Run({QStringLiteral("--direction"), QStringLiteral("0"), QStringLiteral("--paper"),
           QStringLiteral("7"), QStringLiteral("--size-step"), QStringLiteral("2")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  bool name = false;
  bool code = false;
  for (const QJsonObject& line : run.lines) {
    if (line[QStringLiteral("text")].toString() == QStringLiteral("山田　様")) {
      name = true;
      EXPECT_TRUE(line[QStringLiteral("vertical")].toBool());
      EXPECT_DOUBLE_EQ(line[QStringLiteral("x")].toDouble(), 0.6 * 142);
    }
    code = code || line[QStringLiteral("text")].toString() == QStringLiteral("〒一二三四五六七");
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(code);
  EXPECT_DOUBLE_EQ(run.lines.back()[QStringLiteral("FontScale")].toDouble(), 1.25);
}

TEST_F(Render, WritesThePaperPageAsAnImage) {
  const auto out = temp.path() / "card.png";
  const RenderRun run =
      Run({QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--out"),
           QString::fromStdString(out.string()), QStringLiteral("--dpi"), QStringLiteral("254"),
           QStringLiteral("--paper"), QStringLiteral("12")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage image(QString::fromStdString(out.string()));
  EXPECT_EQ(image.width(), 2400);
  EXPECT_EQ(image.height(), 3320);
}

// The program's own PDF holds the page and the texts where the page set-up and the layouts put
// them: the postal-code digits and the first name, in both writing directions.
TEST_F(Render, ThePrintedPdfHasThePageAndTheTextsWhereTheLayoutPlacedThem) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  WriteSavedDocument();
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    const RenderRun layout = Run({QStringLiteral("--surface"), QStringLiteral("printer"),
                                  QStringLiteral("--direction"), direction});
    ASSERT_EQ(layout.exitCode, 0) << layout.errors.toStdString();
    const auto pdf = temp.path() / "card.pdf";
    const RenderRun print =
        Run({QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--out"),
             QString::fromStdString(pdf.string()), QStringLiteral("--direction"), direction});
    ASSERT_EQ(print.exitCode, 0) << print.errors.toStdString();
    const PdfPage page = ReadPdf(pdf);

    const QJsonObject set_up = layout.lines.front();
    ASSERT_EQ(set_up[QStringLiteral("kind")].toString(), QStringLiteral("page"));
    EXPECT_NEAR(page.widthMm, set_up[QStringLiteral("widthMm")].toDouble(), 0.5);
    EXPECT_NEAR(page.heightMm, set_up[QStringLiteral("heightMm")].toDouble(), 0.5);
    int found = 0;
    for (const QJsonObject& line : layout.lines) {
      const QString text = line[QStringLiteral("text")].toString();
      if (text != QStringLiteral("１") && !text.startsWith(QStringLiteral("山"))) continue;
      const double x = line[QStringLiteral("x")].toDouble();
      const double y = line[QStringLiteral("y")].toDouble();
      const double em = line[QStringLiteral("size")].toDouble() * 25.4 / 72;
      const bool vertical = line[QStringLiteral("vertical")].toBool();
      // A line starts at its top-left corner; a column on the landscape page starts at x and
      // its breadth runs from y to y + 1 em (the word may hold the columns drawn before it).
      const bool landed = std::any_of(page.words.begin(), page.words.end(), [&](const PdfWord& w) {
        const bool across =
            vertical ? std::abs(w.yMax - (y + em)) < 0.5 : std::abs(w.yMin - y) < 0.5;
        return w.text.contains(text.normalized(QString::NormalizationForm_KC).front()) &&
               std::abs(w.xMin - x) < 0.5 && across;
      });
      EXPECT_TRUE(landed) << direction.toStdString() << " " << text.toStdString() << " at " << x
                          << ", " << y;
      ++found;
    }
    EXPECT_EQ(found, 2) << direction.toStdString();
  }
}

// The PDF's text layer reads back as typed: the names whole, the ideographs not as the radicals
// that share their glyphs, in both writing directions.
TEST_F(Render, ThePrintedPdfReadsBackAsTyped) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  WriteSavedDocument("山田 一郎", "青木");
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    const auto pdf = temp.path() / "card.pdf";
    const RenderRun print =
        Run({QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--out"),
             QString::fromStdString(pdf.string()), QStringLiteral("--direction"), direction});
    ASSERT_EQ(print.exitCode, 0) << print.errors.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 一郎"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("青木"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("東京都千代田区霞が関"))) << text.toStdString();
    EXPECT_EQ(RadicalsIn(text), QString()) << direction.toStdString();
  }
}

// Writing a file needs no print system: the run never loads its library (the dynamic loader
// names every library it maps when asked to).
TEST_F(Render, WritingAFileLoadsNoPrintSystem) {
  const auto pdf = temp.path() / "card.pdf";
  qputenv("LD_DEBUG", "files");
  const RenderRun print = Run({QStringLiteral("--format"), QStringLiteral("pdf"),
                               QStringLiteral("--out"), QString::fromStdString(pdf.string())});
  qunsetenv("LD_DEBUG");
  ASSERT_EQ(print.exitCode, 0) << print.errors.toStdString();
  EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
  EXPECT_TRUE(print.errors.contains(QStringLiteral("libQt6Gui"))) << "the loader named nothing";
  EXPECT_FALSE(print.errors.contains(QStringLiteral("libcups")));
}

// The printer's pages go to a PDF file with no GUI application: where Qt finds no platform to
// show anything on, the PDF is written and reads back, while an image of the card cannot be.
TEST_F(Render, ThePrintedPdfNeedsNoGuiApplication) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  WriteSavedDocument("山田 一郎", "青木");
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", "no-such-platform");
  const auto pdf = temp.path() / "card.pdf";
  const auto png = temp.path() / "card.png";
  const RenderRun print = Run({QStringLiteral("--format"), QStringLiteral("pdf"),
                               QStringLiteral("--out"), QString::fromStdString(pdf.string()),
                               QStringLiteral("--direction"), QStringLiteral("0")});
  const RenderRun image = Run({QStringLiteral("--format"), QStringLiteral("png"),
                               QStringLiteral("--out"), QString::fromStdString(png.string())});
  qputenv("QT_QPA_PLATFORM", platform);
  ASSERT_EQ(print.exitCode, 0) << print.errors.toStdString();
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("山田 一郎")) && text.contains(QStringLiteral("青木")))
      << text.toStdString();
  EXPECT_NE(image.exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(png));
}

// The faces rebuilt for Qt's text layer (a card's own page is written through Qt) are kept in
// the cache folder for later runs; a later run takes them from there, and one that finds them
// damaged builds them again. Every run's PDF reads back as typed.
TEST_F(Render, TheTextLayerFacesAreKeptAndRebuiltWhenDamaged) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  WriteSavedDocument("山田 一郎", "青木");
  const auto kept = temp.path() / "cache" / "pktovari" / "text-layer";
  const auto files = [&] {
    std::map<std::string, std::string> contents;
    if (std::filesystem::is_directory(kept))
      for (const auto& entry : std::filesystem::directory_iterator(kept))
        contents[entry.path().filename().string()] =
            temp.Read(std::filesystem::relative(entry.path(), temp.path()).string());
    return contents;
  };
  std::map<std::string, std::string> built;
  for (const char* round : {"fresh", "kept", "damaged"}) {
    if (std::string(round) == "damaged")
      for (const auto& [name, bytes] : built)
        temp.Write(std::filesystem::relative(kept / name, temp.path()).string(), "not a font");
    const auto pdf = temp.path() / "card.pdf";
    const RenderRun print =
        Run({QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--page"),
             QStringLiteral("card"), QStringLiteral("--out"), QString::fromStdString(pdf.string()),
             QStringLiteral("--direction"), QStringLiteral("0")});
    ASSERT_EQ(print.exitCode, 0) << round << print.errors.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 一郎")) && text.contains(QStringLiteral("青木")))
        << round << " " << text.toStdString();
    EXPECT_EQ(RadicalsIn(text), QString()) << round;
    if (built.empty()) built = files();
    EXPECT_EQ(files(), built) << round;
  }
  // For the one typeface the card uses: the face that reads back, for the postal code's upright
  // digits, the mute face the columns are drawn with and the unseen one their text is set in.
  EXPECT_EQ(built.size(), 3u);
}

// Every file a run writes goes beside a link planted at its name, never through it: the faces
// kept in the cache folder, and the page as a PNG, a PDF of the printer's pages, a PDF of the
// card and an SVG. Each link is replaced by the file; what it pointed to is untouched.
TEST_F(Render, ALinkPlantedAtAnyNameItWritesIsReplacedAndItsTargetKept) {
  WriteSavedDocument("山田 一郎", "青木");
  const auto pdfRun = [&](const std::filesystem::path& out, const QStringList& options = {}) {
    return Run(options + QStringList{QStringLiteral("--format"), QStringLiteral("pdf"),
                                     QStringLiteral("--out"), QString::fromStdString(out.string()),
                                     QStringLiteral("--direction"), QStringLiteral("0")});
  };
  // A first run through Qt's PDF keeps the faces under the names the next runs write again.
  ASSERT_EQ(pdfRun(temp.path() / "first.pdf", {QStringLiteral("--page"), QStringLiteral("card")})
                .exitCode,
            0);
  std::vector<std::filesystem::path> written;
  for (const auto& entry :
       std::filesystem::directory_iterator(temp.path() / "cache" / "pktovari" / "text-layer"))
    written.push_back(entry.path());
  ASSERT_EQ(written.size(), 3u);
  TempFolder outside;
  // Links to files of the user's and to files that do not exist yet.
  const auto plant = [&](const std::filesystem::path& name) {
    const auto target = outside.path() / name.filename();
    if (std::filesystem::exists(name)) outside.Write(name.filename(), "notes");
    std::filesystem::remove(name);
    std::filesystem::create_symlink(target, name);
  };
  for (const auto& face : written) plant(face);

  const struct {
    const char* out;
    QStringList options;
  } runs[] = {
      {"card.png", {QStringLiteral("--format"), QStringLiteral("png")}},
      {"card.svg", {QStringLiteral("--format"), QStringLiteral("svg")}},
      {"card.pdf",
       {QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--page"),
        QStringLiteral("card"), QStringLiteral("--direction"), QStringLiteral("0")}},
  };
  for (const auto& run : runs) {
    const auto out = temp.path() / run.out;
    temp.Write(run.out, "old");
    plant(out);
    written.push_back(out);
    const RenderRun done = Run(
        run.options + QStringList{QStringLiteral("--out"), QString::fromStdString(out.string())});
    EXPECT_EQ(done.exitCode, 0) << run.out << done.errors.toStdString();
  }
  const auto printed = temp.path() / "printed.pdf";
  plant(printed);
  written.push_back(printed);
  EXPECT_EQ(pdfRun(printed).exitCode, 0);

  for (const auto& file : written) {
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 100u) << file;
  }
  size_t targets = 0;
  for (const auto& entry : std::filesystem::directory_iterator(outside.path())) {
    ++targets;
    // Compared as a flag: a face written into the file would fill the report.
    EXPECT_TRUE(outside.Read(entry.path().filename()) == "notes") << entry.path() << " was written";
  }
  // The faces' files and the PNG, SVG and card PDF had files to point to; the printed PDF none.
  EXPECT_EQ(targets, 6u);
}

// --page card writes the card alone, the paper's size, laid out as on the preview: a postcard is
// a 100 x 148 mm portrait page in both writing directions, and a line lands where the preview
// has it.
TEST_F(Render, ACardPageIsThePaperLaidOutAsThePreviewShowsIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  WriteSavedDocument("山田 一郎", "青木");
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    const auto pdf = temp.path() / "card.pdf";
    const RenderRun print =
        Run({QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--page"),
             QStringLiteral("card"), QStringLiteral("--out"), QString::fromStdString(pdf.string()),
             QStringLiteral("--direction"), direction});
    ASSERT_EQ(print.exitCode, 0) << print.errors.toStdString();
    const PdfPage page = ReadPdf(pdf);
    EXPECT_NEAR(page.widthMm, 100, 0.5) << direction.toStdString();
    EXPECT_NEAR(page.heightMm, 148, 0.5) << direction.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 一郎"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("青木"))) << text.toStdString();
  }
  const RenderRun preview = Run({QStringLiteral("--direction"), QStringLiteral("1")});
  const PdfPage page = ReadPdf(temp.path() / "card.pdf");
  int found = 0;
  for (const QJsonObject& line : preview.lines) {
    const QString text = line[QStringLiteral("text")].toString();
    if (!text.startsWith(QStringLiteral("山田")) && !text.startsWith(QStringLiteral("青木")))
      continue;
    ++found;
    const double x = line[QStringLiteral("x")].toDouble();
    const double y = line[QStringLiteral("y")].toDouble();
    const bool landed = std::any_of(page.words.begin(), page.words.end(), [&](const PdfWord& w) {
      return w.read == text.left(2) && std::abs(w.xMin - x) < 0.5 && std::abs(w.yMin - y) < 0.5;
    });
    EXPECT_TRUE(landed) << text.toStdString() << " at " << x << ", " << y;
  }
  EXPECT_EQ(found, 2);
}

// --format svg draws the card as the PNG does: a page the paper's size in millimetres with the
// same ink.
TEST_F(Render, AnSvgCardDrawsWhatThePngDraws) {
  WriteSavedDocument("山田 一郎", "青木");
  const auto svg = temp.path() / "card.svg";
  const auto png = temp.path() / "card.png";
  for (const QStringList& arguments :
       {QStringList{QStringLiteral("--format"), QStringLiteral("svg"), QStringLiteral("--out"),
                    QString::fromStdString(svg.string())},
        QStringList{QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--dpi"),
                    QStringLiteral("254"), QStringLiteral("--out"),
                    QString::fromStdString(png.string())}}) {
    const RenderRun run =
        Run(arguments + QStringList{QStringLiteral("--direction"), QStringLiteral("0")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  QSvgRenderer drawing(QString::fromStdString(svg.string()));
  ASSERT_TRUE(drawing.isValid());
  QFile file(QString::fromStdString(svg.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(400);
  EXPECT_TRUE(head.contains("width=\"100mm\" height=\"148mm\"")) << head.toStdString();
  const QImage expected =
      QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_EQ(expected.size(), QSize(1000, 1480));
  QImage drawn(expected.size(), QImage::Format_Grayscale8);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  drawing.render(&painter);
  painter.end();
  int ink = 0;
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const bool a = expected.pixelColor(x, y).lightness() < 128;
      const bool b = drawn.pixelColor(x, y).lightness() < 128;
      ink += a;
      differing += a != b;
    }
  }
  EXPECT_GT(ink, 10000);
  EXPECT_LT(differing, ink / 20) << differing << " of " << ink;
}

TEST_F(Render, RefusesABadOptionInOneLine) {
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{QStringLiteral("--paper"), QStringLiteral("15")}, "--paper"},
      {{QStringLiteral("--direction"), QStringLiteral("x")}, "--direction"},
      {{QStringLiteral("--size-step")}, "--size-step"},
      {{QStringLiteral("--format"), QStringLiteral("png")}, "--out"},
      {{QStringLiteral("--colour"), QStringLiteral("red")}, "--colour"},
      {{QStringLiteral("--feed"), QStringLiteral("99999999999 A4")}, "--feed"},
      {{QStringLiteral("--feed"), QStringLiteral("Auto-1")}, "--feed"},
      {{QStringLiteral("--page"), QStringLiteral("card")}, "--page"},
      {{QStringLiteral("--page"), QStringLiteral("sheet")}, "--page"},
      {{QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--out"),
        QStringLiteral("x.pdf"), QStringLiteral("--page"), QStringLiteral("card"),
        QStringLiteral("--surface"), QStringLiteral("printer")},
       "--page"},
  };
  for (const auto& c : cases) {
    const RenderRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.says))) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.isEmpty());
  }
}

TEST_F(Render, TellsItsUsageAndVersion) {
  for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
    const RenderRun run = Run({help});
    EXPECT_EQ(run.exitCode, 0) << help.toStdString();
    const QString usage = QString::fromUtf8(run.output);
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: pktovari-render [OPTION]...")))
        << usage.toStdString();
    for (const char* option :
         {"--format", "--out", "--surface", "--feed", "--postcard-code", "--printer", "--dpi",
          "--paper", "--direction", "--size-step", "--stamp", "--hand-over", "--address-book",
          "--record", "--batch", "--page", "--help", "--version"})
      EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    EXPECT_FALSE(std::filesystem::exists(Data()));
  }
  const RenderRun version =
      Run({QStringLiteral("--paper"), QStringLiteral("3"), QStringLiteral("--version")});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "pktovari-render 28.00\n");
}

}  // namespace
}  // namespace pk
