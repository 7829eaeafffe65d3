// The window's postal-code button starts the real search program, which the user drives with
// the keyboard on a display of its own; the choice lands in the window's fields.
#include <gtest/gtest.h>

#include "pkyuuno/postal_fixtures.h"
#include "pkyuuno/virtual_display.h"
#include "test_paths.h"

namespace pk {
namespace {

// The search's window, once it is shown and has the focus.
QString FocusedSearch(const VirtualDisplay& display) {
  QString window = display
                       .Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("Kazeyomi")})
                       .section(u'\n', 0, 0);
  if (!window.isEmpty())
    display.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
  return window;
}

TEST(HandOverEndToEnd, TheChosenTownFillsTheWindowThatAsked) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "xdotool is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  CompanionWorld world;
  world.Install(Companion::Kazeyomi, PKTOVARI_PKYUUNO);
  const ScopedEnvironment lists("PKTOVARI_SKK_FOLDER",
                                QString::fromStdString(PostalFixture("").string()));
  const ScopedEnvironment platform("QT_QPA_PLATFORM", QStringLiteral("xcb"));
  const ScopedEnvironment screen("DISPLAY", display.name());
  auto form = world.StartWindow();

  // The code typed in the window has three towns; the user takes the second, and the window
  // asks before it replaces the address that holds it with a house number.
  form->Text1[0]->setText(QStringLiteral("4520961"));
  form->Text1[1]->setText(QStringLiteral("愛知県清須市春日一番割1-2"));
  world.messages.Expect(MessageAnswer::Yes);
  form->CommandOptionMouseUp(5, Qt::LeftButton, {});
  ASSERT_FALSE(FocusedSearch(display).isEmpty());
  display.Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                   QStringLiteral("Down"), QStringLiteral("Return")});
  ASSERT_TRUE(CompanionWorld::WaitUntil(
      [&] { return form->Text1[1]->text() == QStringLiteral("愛知県清須市春日一番割"); }));
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("452-0961"));
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().text,
            QStringLiteral("すでに住所が入力されています\r\n\r\n愛知県清須市春日一番割1-2\r\n を"
                           "\r\n愛知県清須市春日一番割\r\n に置き換えますか？"));

  // A right click starts the search without a code; the user types one and takes its town.
  form->Text1[1]->setText(QStringLiteral("大阪府"));
  form->CommandOptionMouseUp(5, Qt::RightButton, {});
  ASSERT_FALSE(FocusedSearch(display).isEmpty());
  display.Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                   QStringLiteral("920-0962")});
  display.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  ASSERT_TRUE(CompanionWorld::WaitUntil(
      [&] { return form->Text1[1]->text() == QStringLiteral("石川県金沢市広坂"); }));
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("920-0962"));
  EXPECT_EQ(world.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace pk
