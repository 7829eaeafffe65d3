/*
 * Checks CompanionPrograms against the scripted message, process and folder services of TestWorld.
 * When a companion's executable is absent, StartCompanion returns false and shows the missing
 * message. Answering Yes opens the home page; answering No opens nothing; in neither case does a
 * process start.
 */
#include "link/companions.h"

#include <gtest/gtest.h>

#include "platform/window_captions.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

TEST(Companions, AMissingCompanionIsNamedAndTheHomePageOffered) {
  const struct {
    Companion companion;
    const char* first;
    const char* second;
  } cases[] = {
      {Companion::Kasane, "♪KasaneVer28 がインストールされていません",
       "♪KasaneはPelkora♪ホームページからダウンロードしていただけます"},
      {Companion::Kazeyomi, "♪KazeyomiVer28 がインストールされていません",
       "Pelkora♪ホームページからダウンロードしていただけます"},
      {Companion::Sumiko, "♪Sumiko Ver28 がインストールされていません",
       "Pelkora♪ホームページからダウンロードしていただけます"},
  };
  TestWorld world;
  CompanionPrograms companions(world.messages, world.processes, world.folders.programFolder);
  for (const auto& c : cases) {
    // The message is three lines joined by "\r\n": what is missing, where to get it, and whether
    // to go there now.
    EXPECT_EQ(CompanionMissingMessage(c.companion),
              QString::fromUtf8(c.first) + QStringLiteral("\r\n") + QString::fromUtf8(c.second) +
                  QStringLiteral("\r\nPelkora♪ホームページへアクセスしますか？"));
    world.messages.Expect(MessageAnswer::Yes);
    EXPECT_FALSE(companions.StartCompanion(c.companion, {QStringLiteral("pkapp5")}));
    EXPECT_EQ(world.messages.shown.back().title, QStringLiteral("[Pelkora♪アプリ]"));
    EXPECT_EQ(world.messages.shown.back().icon, MessageIcon::Exclamation);
  }
  // Three Yes answers give three openings; the first is HomePageAddress of the program folder.
  EXPECT_EQ(world.processes.opened.size(), 3);
  EXPECT_EQ(world.processes.opened.front(), HomePageAddress(world.folders.programFolder));
  world.messages.Expect(MessageAnswer::No);
  companions.StartCompanion(Companion::Sumiko, {});
  EXPECT_EQ(world.processes.opened.size(), 3);
  EXPECT_TRUE(world.processes.started.empty());
}

TEST(Companions, AnInstalledCompanionStartsFromTheProgramFolderWithItsArguments) {
  TestWorld world;
  // An empty file at the companion's executable path is enough for it to count as installed.
  world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kazeyomi).toStdString(),
                   "");
  CompanionPrograms companions(world.messages, world.processes, world.folders.programFolder);
  const QStringList arguments{WindowCaption() + QStringLiteral(">>>1234567")};
  EXPECT_TRUE(companions.StartCompanion(Companion::Kazeyomi, arguments));
  ASSERT_EQ(world.processes.started.size(), 1);
  EXPECT_EQ(world.processes.started.front().program,
            world.folders.programFolder + QStringLiteral("/pkyuuno"));
  EXPECT_EQ(world.processes.started.front().arguments, arguments);
  // Starting an installed companion shows no message at all.
  EXPECT_TRUE(world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
