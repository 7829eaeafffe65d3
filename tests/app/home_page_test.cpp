#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "companions/companion_world.h"

namespace pk {
namespace {

// A desktop whose opener notes every address it is asked to open and ends with the status the
// test puts beside it.
class HomePage : public testing::Test {
 protected:
  HomePage()
      : opener(QString::fromStdString((world.temp.path() / "bin" / "xdg-open").string())),
        path("PATH", QString::fromStdString((world.temp.path() / "bin").string()) + u':' +
                         qEnvironmentVariable("PATH")),
        config("XDG_CONFIG_HOME", QString::fromStdString((world.temp.path() / "config").string())) {
    world.temp.Write("bin/xdg-open",
                     "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n"
                     "exit \"$(cat \"$0.status\" 2>/dev/null || echo 0)\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    world.temp.Write("program/pktovari28/pktovari.htm", "<html></html>");
  }

  QString Opened() const {
    QFile log(opener + QStringLiteral(".log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

  // "Yes" on the message that the text-image tool is missing, and OK on a message that the page
  // cannot be opened when one is expected.
  void AskForTheHomePage(Form1& form, bool failure = false) {
    world.messages.Expect(MessageAnswer::Yes);
    if (failure) world.messages.Expect(MessageAnswer::Ok);
    form.CommandOptionMouseUp(7, Qt::LeftButton, {});
  }

  CompanionWorld world;
  QString opener;
  ScopedEnvironment path;
  ScopedEnvironment config;
};

TEST_F(HomePage, WithoutASettingTheManualOpensAtItsSectionOnTheCompanions) {
  auto form = world.StartWindow();
  AskForTheHomePage(*form);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return !Opened().isEmpty(); }));
  QUrl manual = QUrl::fromLocalFile(world.folders.programFolder + QStringLiteral("/pktovari.htm"));
  manual.setFragment(QStringLiteral("companions"));
  EXPECT_EQ(Opened(), manual.toString(QUrl::FullyEncoded) + u'\n');
  EXPECT_EQ(world.messages.shown.size(), 1u);

  // A setting names the maker's page, which opens in its place.
  world.temp.Write("config/Pelkora/pktovari.conf",
                   "[General]\nHomePage=https://www.example.org/pelkora/\n");
  AskForTheHomePage(*form);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return Opened().count(u'\n') == 2; }));
  EXPECT_TRUE(Opened().endsWith(QStringLiteral("\nhttps://www.example.org/pelkora/\n")));
  EXPECT_EQ(world.messages.shown.size(), 2u);
}

TEST_F(HomePage, WhenNothingCanBeOpenedTheUserIsTold) {
  auto form = world.StartWindow();
  // The desktop has no program for the page.
  world.temp.Write("bin/xdg-open.status", "3");
  AskForTheHomePage(*form, true);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return world.messages.shown.size() == 2; }));
  const Message& told = world.messages.shown.back();
  EXPECT_TRUE(told.text.contains(QStringLiteral("pktovari.htm#companions")))
      << told.text.toStdString();
  EXPECT_EQ(told.icon, MessageIcon::Exclamation);
  EXPECT_EQ(told.buttons, MessageButtons::Ok);

  // No manual installed: nothing is started, and the user is told at once.
  std::filesystem::remove(world.temp.path() / "program/pktovari28/pktovari.htm");
  std::filesystem::remove(world.temp.path() / "bin/xdg-open.log");
  AskForTheHomePage(*form, true);
  EXPECT_EQ(world.messages.shown.size(), 4u);
  EXPECT_TRUE(world.messages.AllAnswered());
  EXPECT_TRUE(Opened().isEmpty());
}

}  // namespace
}  // namespace pk
