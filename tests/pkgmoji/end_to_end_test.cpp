#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "companions/companion_world.h"
#include "core/text/line_file.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "test_paths.h"

namespace pk {
namespace {

constexpr double kDotsPerMm = 600 / 25.4;

// An X display of the test's own, on which the tool's window opens and takes typed keys.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1280x1024x24")});
    // The server names its display once it is ready.
    while (server_.state() != QProcess::NotRunning && !server_.canReadLine())
      server_.waitForReadyRead(100);
    const QByteArray number = server_.readLine().trimmed();
    if (!number.isEmpty()) name = QStringLiteral(":") + QString::fromLatin1(number);
  }
  ~VirtualDisplay() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  QString name;

 private:
  QProcess server_;
};

// Runs xdotool on the display and gives its output; empty when it failed.
QString XDoTool(const QString& display, const QStringList& arguments, int ms = 30000) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral("xdotool"), arguments);
  if (!tool.waitForFinished(ms) || tool.exitCode() != 0) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// How much ink a pixel carries: 0 for the white paper, 1 for full red or black.
double Coverage(QRgb pixel) {
  return 1 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) / 255.0;
}

bool IsRed(QRgb pixel) {
  return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// The red of the page, in page pixels.
QRect RedBox(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x)
      if (IsRed(row[x])) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// The mean number of half-inked pixels an edge passes through between paper and full ink,
// along the rows of the page inside (or outside) a box: a sharp edge takes one or two.
double EdgeWidth(const QImage& page, const QRect& box, bool inside) {
  double pixels = 0;
  int edges = 0;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    int last = -1;  // 0 paper, 1 ink, -1 not yet seen
    int between = 0;
    for (int x = 0; x < page.width(); ++x) {
      if (box.contains(x, y) != inside) {
        last = -1;
        continue;
      }
      const double c = Coverage(row[x]);
      const int now = c <= 0.1 ? 0 : c >= 0.9 ? 1 : -2;
      if (now == -2) {
        ++between;
        continue;
      }
      if (last >= 0 && now != last) {
        pixels += between;
        ++edges;
      }
      last = now;
      between = 0;
    }
  }
  return edges > 0 ? pixels / edges : 99;
}

struct PrintedPage {
  QImage page;
  double originX = 0;
  double originY = 0;
};

PrintedPage PrintAt600Dpi(CompanionWorld& world, Form1& form, const std::string& name) {
  const QString pdf = QString::fromStdString((world.temp.path() / (name + ".pdf")).string());
  {
    Printer printer(world.shaper, pdf);
    EXPECT_TRUE(form.PrintAddress(printer, PrintChoice{}));
  }
  const QString png = QString::fromStdString((world.temp.path() / name).string());
  EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf, png}),
            0);
  return {QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32),
          form.CurrentLayoutInput(Target::Printer).OriginX,
          form.CurrentLayoutInput(Target::Printer).OriginY};
}

// The road of a user: the stamp button starts the real ♪Sumiko, whose window takes the keys that
// choose 請求書在中 and Enter; the mark appears on the vertical postcard's preview at the
// table's place, and the printed page shows it there with edges as sharp as the address.
TEST(PkgmojiEndToEnd, TheChosenMarkLandsOnThePreviewAndPrintsSharpWhereItShows) {
  for (const char* tool : {"Xvfb", "xdotool", "pdftoppm"})
    ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool;
  CompanionWorld world;
  world.Install(Companion::Sumiko, PKTOVARI_PKGMOJI);
  VirtualDisplay display;
  ASSERT_FALSE(display.name.isEmpty());
  // The tool opens on the virtual display; the window under test stays off screen.
  ScopedEnvironment onDisplay("DISPLAY", display.name);
  ScopedEnvironment platform("QT_QPA_PLATFORM", QStringLiteral("xcb"));

  auto form = world.StartWindow();
  form->Combo1->setCurrentIndex(0);
  form->ComboP->setCurrentIndex(0);
  form->Text1[1]->setText(QStringLiteral("東京都千代田区千代田1-1"));
  form->Text1[4]->setText(QStringLiteral("山田太郎"));
  form->FirstActivation();
  ASSERT_FLOAT_EQ(form->session().State().PreviewScale, 0.9f);
  form->CommandOptionMouseUp(7, Qt::LeftButton, {});

  const QString window =
      XDoTool(display.name, {QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--name"), QStringLiteral("Sumiko")});
  ASSERT_FALSE(window.isEmpty()) << "the tool's window did not open";
  const QString id = window.split(u'\n').constLast();
  XDoTool(display.name, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
  // The settings' 重要書類在中 is the seventh text; six times up is 請求書在中.
  XDoTool(display.name,
          {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"),
           QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
           QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return !form->Image1->isHidden(); }, 30000));

  const auto settings = ReadLines((world.temp.path() / "appdata/pktovari28/tovaristmp"));
  ASSERT_TRUE(settings && settings->size() == 22);
  EXPECT_EQ(settings->at(20), U"&%$# 請求書在中 &%$#");
  const auto picture =
      StampImage::Load(form->session().DataFolder + QStringLiteral("/pkapp5m.sys"));
  ASSERT_TRUE(picture.has_value());
  const QSizeF size = picture->NaturalSizeMm(form->PixelsPerMm());
  EXPECT_NEAR(form->session().StampPlace().x, 9, 1e-4);
  EXPECT_NEAR(form->session().StampPlace().y, 53.28, 1e-4);
  EXPECT_NEAR(form->session().StampPlace().width, size.width() * 0.9, 1e-4);
  EXPECT_NEAR(form->session().StampPlace().height, size.height() * 0.9, 1e-4);

  // The paper lies turned on the page: its top edge along the page's left, its right edge at
  // the top. The preview's 9 / 53.28 mm are 10 / 59.2 mm of paper.
  const PrintedPage printed = PrintAt600Dpi(world, *form, "vector");
  const QRect red = RedBox(printed.page);
  ASSERT_FALSE(red.isEmpty());
  // The red frame stands a line's width inside the picture's edge, all round.
  const QPointF centre = QRectF(red).center() / kDotsPerMm;
  EXPECT_NEAR(centre.x(), 59.2 + printed.originY + size.height() / 2, 0.2);
  EXPECT_NEAR(centre.y(), 100 - 10 - size.width() / 2 + printed.originX, 0.2);
  EXPECT_NEAR(red.width() / kDotsPerMm, size.height(), 1.0);
  EXPECT_NEAR(red.height() / kDotsPerMm, size.width(), 1.0);

  const double stampEdge = EdgeWidth(printed.page, red, true);
  const double textEdge = EdgeWidth(printed.page, red.adjusted(-30, -30, 30, 30), false);
  std::printf("edge width at 600 dpi: stamp %.2f px, address %.2f px\n", stampEdge, textEdge);
  EXPECT_LE(stampEdge, textEdge + 0.5);

  // The same mark as a bitmap of the screen's resolution, as pictures were before: its edges
  // blur, which the measure sees.
  QImage bitmap((size * form->PixelsPerMm()).toSize(), QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  {
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->Paint(painter, QRectF(QPointF(0, 0), QSizeF(bitmap.size())));
  }
  form->PlaceStampPicture(StampImage(bitmap));
  const PrintedPage blurred = PrintAt600Dpi(world, *form, "bitmap");
  const double bitmapEdge = EdgeWidth(blurred.page, RedBox(blurred.page), true);
  std::printf("edge width at 600 dpi: screen bitmap %.2f px\n", bitmapEdge);
  EXPECT_GT(bitmapEdge, stampEdge + 1);
}

}  // namespace
}  // namespace pk
