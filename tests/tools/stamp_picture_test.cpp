#include "tools/stamp_picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include "support/stored_lines.h"
#include "support/tool_world.h"

namespace pk {
namespace {

const char* const kSettings = "appdata/pktovari28/tovaristmp";
constexpr int kLongEnvelope3Wide = 5;

// The stamp tool on the session's card, with the preview frame, the picture and the swatch it
// drives, and no window.
struct StampWorld : ToolWorld {
  StampWorld() {
    Picture2->resize(400, 600);
    Image1->hide();  // as the window starts
  }

  QWidget window;
  QLabel* Picture2 = new QLabel(&window);
  QLabel* Image1 = new QLabel(Picture2);
  QLabel* LabelStmCo = new QLabel(&window);
  int swatchClicks = 0;
  StampPictureTool tool{window,       world.messages,
                        session,      StampWidgets{Picture2, Image1, LabelStmCo},
                        Companions(), [this] { ++swatchClicks; }};
};

TEST(StampPictureOnTheSession, TheToolStartsWithTheSizeFigureOfTheCardsPaperAndDirection) {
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
    SCOPED_TRACE(c.figure);
    StampWorld run;
    run.Install(Companion::Sumiko);
    run.session.SwitchDirection(c.direction);
    run.session.SelectPaper(c.paper);
    run.tool.MakeStampPicture();
    ASSERT_EQ(run.world.processes.started.size(), 1u);
    EXPECT_EQ(run.world.processes.started.front().arguments,
              (QStringList{QStringLiteral("tovari"), QString::fromUtf8(c.figure)}));
    EXPECT_EQ(CrLfLines(run.world.temp.Read(kSettings)).size(), 22u);
  }
}

TEST(StampPictureOnTheSession, TheToolsSettingsStayAndAShownPictureComesOffTheCard) {
  StampWorld run;
  run.Install(Companion::Sumiko);
  run.world.temp.Write(kSettings, "mine\n");
  run.tool.MakeStampPicture();
  EXPECT_EQ(run.world.temp.Read(kSettings), "mine\n");
  EXPECT_EQ(run.world.processes.started.size(), 1u);

  run.tool.PlaceStampPicture(StampImage(QImage(40, 20, QImage::Format_RGB32)));
  EXPECT_FALSE(run.Image1->isHidden());
  EXPECT_TRUE(run.session.StampShown());
  run.tool.MakeStampPicture();
  EXPECT_TRUE(run.Image1->isHidden());
  EXPECT_FALSE(run.session.StampShown());
  EXPECT_EQ(run.world.processes.started.size(), 1u);
}

TEST(StampPictureOnTheSession, AMissingToolIsNamedAndAMissingPictureChangesNothing) {
  StampWorld run;
  run.world.messages.Expect(MessageAnswer::No);
  run.tool.MakeStampPicture();
  ASSERT_EQ(run.world.messages.shown.size(), 1u);
  EXPECT_EQ(run.world.messages.shown.front().text, CompanionMissingMessage(Companion::Sumiko));
  EXPECT_FALSE(std::filesystem::exists(run.world.temp.path() / kSettings));
  run.tool.LoadStampPicture();
  run.world.temp.Write("appdata/pktovari28/pkapp5m.sys", "not a picture");
  run.tool.LoadStampPicture();
  EXPECT_TRUE(run.Image1->isHidden());
  EXPECT_FALSE(run.session.StampShown());
}

void Mouse(QWidget* target, QEvent::Type type, QPointF at) {
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// A drag moves the session's picture by the pointer's movement, 567 twips being 10 mm; a click
// on the swatch is passed on.
TEST(StampPictureOnTheSession, ADragMovesTheCardsPictureAndTheSwatchIsPassedOn) {
  StampWorld run;
  run.tool.PlaceStampPicture(StampImage(QImage(40, 20, QImage::Format_RGB32)));
  const MmRect start = run.session.StampPlace();
  const double twips = 567 * run.window.logicalDpiX() / 1440.0;
  const QPointF grab(4, 10);
  Mouse(run.Image1, QEvent::MouseButtonPress, grab);
  Mouse(run.Image1, QEvent::MouseMove, grab + QPointF(twips, 0));
  Mouse(run.Image1, QEvent::MouseButtonRelease, grab + QPointF(twips, 0));
  EXPECT_NEAR(run.session.StampPlace().x, start.x + 10, 0.01);
  EXPECT_NEAR(run.session.StampPlace().y, start.y, 0.01);
  // Once released, the pointer moves alone.
  Mouse(run.Image1, QEvent::MouseMove, {40, 40});
  EXPECT_NEAR(run.session.StampPlace().x, start.x + 10, 0.01);

  Mouse(run.LabelStmCo, QEvent::MouseButtonPress, {1, 1});
  Mouse(run.LabelStmCo, QEvent::MouseButtonRelease, {1, 1});
  EXPECT_EQ(run.swatchClicks, 1);
}

}  // namespace
}  // namespace pk
