#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>

#include "companions/companion_world.h"
#include "support/render_process.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

const char* const kSettings = "appdata/pktovari28/tovaristmp";
constexpr int kLongEnvelope3Wide = 5;

TEST(StampPicture, TheButtonStartsTheToolWithTheSizeFigureOfThePaper) {
  const struct {
    int direction;
    int paper;
    const char* figure;
  } cases[] = {
      {0, 0, "18"},
      {1, 0, "18-"},
      {1, kLongEnvelope3Wide, "21-"},
  };
  for (const auto& c : cases) {
    TestWorld world;
    world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Sumiko).toStdString(),
                     "");
    auto form = world.Start();
    form->Combo1->setCurrentIndex(c.direction);
    form->ComboP->setCurrentIndex(c.paper);
    form->CommandOptionMouseUp(7, Qt::LeftButton, {});
    ASSERT_EQ(world.processes.started.size(), 1u) << c.figure;
    EXPECT_EQ(world.processes.started.front().arguments,
              (QStringList{QStringLiteral("tovari"), QString::fromUtf8(c.figure)}));
    EXPECT_EQ(CrLfLines(world.temp.Read(kSettings)).size(), 22u);
  }
}

TEST(StampPicture, TheToolsSettingsAreNeverOverwrittenAndAShownPictureIsTakenOff) {
  TestWorld world;
  world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Sumiko).toStdString(),
                   "");
  world.temp.Write(kSettings, "mine\n");
  auto form = world.Start();
  form->CommandOptionMouseUp(7, Qt::LeftButton, {});
  EXPECT_EQ(world.temp.Read(kSettings), "mine\n");
  EXPECT_EQ(world.processes.started.size(), 1u);

  form->PlaceStampPicture(StampImage(QImage(40, 20, QImage::Format_RGB32)));
  ASSERT_FALSE(form->Image1->isHidden());
  form->CommandOptionMouseUp(7, Qt::RightButton, {});
  EXPECT_TRUE(form->Image1->isHidden());
  EXPECT_EQ(world.processes.started.size(), 1u);
}

TEST(StampPicture, AMissingToolIsNamedAndAMissingPictureChangesNothing) {
  TestWorld world;
  auto form = world.Start();
  world.messages.Expect(MessageAnswer::No);
  form->CommandOptionMouseUp(7, Qt::LeftButton, {});
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().text, CompanionMissingMessage(Companion::Sumiko));
  // The tool's settings are written for the tool only once it is there to read them.
  EXPECT_FALSE(std::filesystem::exists(world.temp.path() / kSettings));
  form->KeyDown(123, 1);
  world.temp.Write("appdata/pktovari28/pkapp5m.sys", "not a picture");
  form->KeyDown(123, 1);
  EXPECT_TRUE(form->Image1->isHidden());
}

TEST(StampPicture, TheColourSwatchTogglesBetweenBlackAndRed) {
  TestWorld world;
  auto form = world.Start();
  form->LabelStmCoClick();
  EXPECT_EQ(form->StampColour(), 255);
  form->LabelStmCoClick();
  EXPECT_EQ(form->StampColour(), 0);
}

void Mouse(QWidget* target, QEvent::Type type, QPointF at) {
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// The text-image tool runs as its own process and announces its picture with Shift+F12.
TEST(StampPicture, TheToolsPictureLandsAtTheTablesPlaceAndFollowsTheMouse) {
  CompanionWorld world;
  world.Install(Companion::Sumiko, PKTOVARI_STAND_IN_PKGMOJI);
  auto form = world.StartWindow();
  form->Combo1->setCurrentIndex(0);
  form->ComboP->setCurrentIndex(0);
  form->FirstActivation();
  ASSERT_FLOAT_EQ(form->session().State().PreviewScale, 0.9f);
  form->CommandOptionMouseUp(7, Qt::LeftButton, {});
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return !form->Image1->isHidden(); }));
  EXPECT_NEAR(form->session().StampPlace().x, 9, 1e-4);
  EXPECT_NEAR(form->session().StampPlace().y, 53.28, 1e-4);
  // The standing picture of figure 18 is 36 x 108 pixels, shown at its natural size x 0.9.
  const double mm = form->PixelsPerMm();
  EXPECT_NEAR(form->session().StampPlace().width, 36 / mm * 0.9, 1e-4);
  EXPECT_NEAR(form->session().StampPlace().height, 108 / mm * 0.9, 1e-4);
  // Places count from the frame's inner corner, where the paper's image lies.
  const QPoint inner = form->Picture2->contentsRect().topLeft();
  EXPECT_EQ(form->Image1->geometry(), QRect(inner.x() + form->Mm(9), inner.y() + form->Mm(53.28),
                                            form->Mm(36 / mm * 0.9), form->Mm(108 / mm * 0.9)));

  // The pointer goes 567 twips right, then as many up: 10 mm each way. Each event is told in
  // the picture's own coordinates, as it stands when the event comes.
  const double twips = 567 * form->logicalDpiX() / 1440.0;
  const QPointF grab = QPointF(form->Image1->pos()) + QPointF(4, 20);
  const auto at = [&](QPointF pointer) { return pointer - QPointF(form->Image1->pos()); };
  Mouse(form->Image1, QEvent::MouseButtonPress, at(grab));
  Mouse(form->Image1, QEvent::MouseMove, at(grab + QPointF(twips, 0)));
  Mouse(form->Image1, QEvent::MouseMove, at(grab + QPointF(twips, -twips)));
  Mouse(form->Image1, QEvent::MouseButtonRelease, at(grab + QPointF(twips, -twips)));
  EXPECT_NEAR(form->session().StampPlace().x, 19, 0.3);
  EXPECT_NEAR(form->session().StampPlace().y, 43.28, 0.3);
  EXPECT_EQ(form->Image1->x(), inner.x() + form->Mm(form->session().StampPlace().x));
  // Once released, the pointer moves alone.
  Mouse(form->Image1, QEvent::MouseMove, {40, 40});
  EXPECT_NEAR(form->session().StampPlace().x, 19, 0.3);

  // A change of writing direction takes it off.
  form->Combo1->setCurrentIndex(1);
  EXPECT_TRUE(form->Image1->isHidden());
}

struct RedBox {
  double xMin = 1e9, yMin = 1e9, xMax = -1, yMax = -1;
};

// The red pixels of a page rendered at ten pixels a millimetre, in millimetres.
RedBox RedOnPage(const QImage& page) {
  RedBox box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() < 200 || c.green() > 80 || c.blue() > 80) continue;
      box.xMin = std::min(box.xMin, x / 10.0);
      box.yMin = std::min(box.yMin, y / 10.0);
      box.xMax = std::max(box.xMax, (x + 1) / 10.0);
      box.yMax = std::max(box.yMax, (y + 1) / 10.0);
    }
  }
  return box;
}

// A stamp placed on the preview prints where the preview shows it, on the upright page of
// horizontal writing and on the landscape page of vertical writing alike.
TEST(StampPicture, ThePrintedStampStandsWhereThePreviewShowedIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  TempFolder temp;
  const QString picture = QString::fromStdString((temp.path() / "stamp.png").string());
  QImage red(100, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(picture));
  const auto run = [&](const QStringList& arguments) {
    const RenderRun render = RunRender(temp.path() / "data",
                                       arguments + QStringList{QStringLiteral("--stamp"), picture});
    EXPECT_EQ(render.exitCode, 0) << render.errors.toStdString();
    return render.output;
  };
  // The picture's natural size at the screen's 96 dots an inch.
  const double width = 100 * 25.4 / 96;
  const double height = 40 * 25.4 / 96;
  for (const int direction : {0, 1}) {
    const QString d = QString::number(direction);
    const QByteArray json = run(
        {QStringLiteral("--surface"), QStringLiteral("printer"), QStringLiteral("--direction"), d});
    const QJsonObject page = QJsonDocument::fromJson(json.split('\n').front()).object();
    const double origin_x = page[QStringLiteral("OriginX")].toDouble();
    const double origin_y = page[QStringLiteral("OriginY")].toDouble();
    const QString pdf = QString::fromStdString((temp.path() / "card.pdf").string());
    run({QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--out"), pdf,
         QStringLiteral("--direction"), d});
    const QString png = QString::fromStdString((temp.path() / "card").string());
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, png});
    const RedBox box = RedOnPage(QImage(png + QStringLiteral(".png")));

    // The table's place on the 100 x 148 postcard, in paper millimetres.
    const double left = direction == 0 ? 10 : 30;
    const double top = direction == 0 ? 59.2 : 88.8;
    if (direction == 1) {
      EXPECT_NEAR(box.xMin, left + origin_x, 0.5);
      EXPECT_NEAR(box.yMin, top + origin_y, 0.5);
      EXPECT_NEAR(box.xMax - box.xMin, width, 0.5);
      EXPECT_NEAR(box.yMax - box.yMin, height, 0.5);
    } else {
      // The paper lies turned: its top edge along the page's left, its right edge at the top.
      EXPECT_NEAR(box.xMin, top + origin_y, 0.5);
      EXPECT_NEAR(box.yMin, 100 - left - width + origin_x, 0.5);
      EXPECT_NEAR(box.xMax - box.xMin, height, 0.5);
      EXPECT_NEAR(box.yMax - box.yMin, width, 0.5);
    }
  }
}

}  // namespace
}  // namespace pk
