#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <filesystem>

#include "pkyuuno/virtual_display.h"
#include "platform/key_message_channel.h"
#include "support/keymsg_clients.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

// The copies of the window program running on one virtual display, seen as the user and the
// companions see them.
class Desktop {
 public:
  explicit Desktop(const VirtualDisplay& display) : display_(display) {}

  std::unique_ptr<QProcess> Start(const QString& program) const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(environment);
    process->start(program, {});
    process->waitForStarted();
    return process;
  }

  // The process whose socket takes the next message for the window's caption (0: none).
  static qint64 NextReceiver() {
    const QStringList receivers = KeyMessageChannel::Receivers(Form1::kCaption);
    return receivers.isEmpty()
               ? 0
               : QFileInfo(receivers.front()).fileName().section(u'-', 0, 0).toLongLong();
  }

  static bool Listens(const QProcess& process) {
    for (const QString& receiver : KeyMessageChannel::Receivers(Form1::kCaption))
      if (QFileInfo(receiver).fileName().startsWith(QString::number(process.processId()) + u'-'))
        return true;
    return false;
  }

  // The replace questions open on the screen.
  QStringList Questions() const {
    return Lines(display_.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), QStringLiteral("Kazeyomi")}));
  }

  // Waits for the one replace question, answers it with Return (No) and gives the process
  // that asked it.
  qint64 AnswerQuestion() const {
    QStringList open;
    CompanionWorld::WaitUntil([&] { return !(open = Questions()).isEmpty(); });
    if (open.size() != 1) return -static_cast<qint64>(open.size());
    const qint64 owner =
        display_.Xdotool({QStringLiteral("getwindowpid"), open.front()}).toLongLong();
    display_.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), open.front()});
    display_.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return owner;
  }

  // The main window of the copy once it shows on the screen, its start-up done.
  QStringList MainWindow(const QProcess& window) const {
    return Lines(display_.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(window.processId()),
                                   QStringLiteral("--name"), QStringLiteral("Tovari")}));
  }

  bool Running(const QProcess& window) const {
    return Listens(window) && !MainWindow(window).isEmpty();
  }

  // What a click on the window does for its activation.
  void Activate(const QProcess& window) const {
    const QStringList windows = MainWindow(window);
    if (!windows.isEmpty())
      display_.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.front()});
  }

 private:
  static QStringList Lines(const QString& output) {
    return output.split(u'\n', Qt::SkipEmptyParts);
  }

  const VirtualDisplay& display_;
};

// Two copies of the window run, as when the address book starts a second one. A companion's
// Shift+F9 reaches the copy started last, then the copy the user activated, then the other
// once that one has ended; a second message waits while a question is open. The renderer run
// meanwhile neither listens nor copies an older version's settings.
TEST(TwoWindows, AKeyMessageReachesTheCopyActivatedLastAndTheOtherOnceItEnds) {
  CompanionWorld world;
  VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty());
  Desktop desktop(display);
  const QString window = world.folders.programFolder + QStringLiteral("/pktovari");
  const QString renderer = world.folders.programFolder + QStringLiteral("/pktovari-render");
  ASSERT_TRUE(QFile::copy(QStringLiteral(PKTOVARI_WINDOW), window));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PKTOVARI_RENDER), renderer));
  {
    // An address typed in an earlier run, which the looked-up one would replace: every copy
    // asks before it takes the result.
    auto form = world.Start();
    form->Text1[1]->setText(QStringLiteral("東京都千代田区千代田1-1"));
    form->Shutdown();
  }
  world.temp.Write("appdata/pktovari28/ynoC.sys", Cp932("100-0001\r\n東京都千代田区千代田\r\n"));

  auto older = desktop.Start(window);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return desktop.Running(*older); }));

  const auto migrated = world.temp.path() / "appdata/pktovari28/tovariS0.ini";
  ASSERT_FALSE(std::filesystem::exists(migrated));
  world.temp.Write("appdata/pktovari27/tovariS0.ini", "older");
  QProcess render;
  render.start(renderer,
               {QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--out"),
                QString::fromStdString((world.temp.path() / "card.png").string())});
  bool renderListened = false;
  CompanionWorld::WaitUntil([&] {
    renderListened |= KeyMessageChannel::Receivers(Form1::kCaption).size() != 1;
    return render.state() == QProcess::NotRunning;
  });
  EXPECT_EQ(render.exitCode(), 0);
  EXPECT_FALSE(renderListened);
  EXPECT_FALSE(std::filesystem::exists(migrated));

  auto newer = desktop.Start(window);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return desktop.Running(*newer); }));
  EXPECT_EQ(Desktop::NextReceiver(), newer->processId());

  auto first = StartClient(Form1::kCaption, QStringLiteral("120_1"));
  EXPECT_EQ(desktop.AnswerQuestion(), newer->processId());
  EXPECT_EQ(ExitCodeOf(*first), 0);

  desktop.Activate(*older);
  EXPECT_TRUE(
      CompanionWorld::WaitUntil([&] { return Desktop::NextReceiver() == older->processId(); }));
  auto second = StartClient(Form1::kCaption, QStringLiteral("120_1"));
  EXPECT_EQ(desktop.AnswerQuestion(), older->processId());
  EXPECT_EQ(ExitCodeOf(*second), 0);

  older->terminate();
  ASSERT_TRUE(older->waitForFinished(10000));
  auto third = StartClient(Form1::kCaption, QStringLiteral("120_1"));
  auto fourth = StartClient(Form1::kCaption, QStringLiteral("120_1"));
  // The fourth waits while the third's question is open: one question on the screen at a time.
  CompanionWorld::WaitUntil([] { return false; }, 1500);
  EXPECT_EQ(desktop.Questions().size(), 1);
  EXPECT_EQ(desktop.AnswerQuestion(), newer->processId());
  EXPECT_EQ(desktop.AnswerQuestion(), newer->processId());
  EXPECT_EQ(ExitCodeOf(*third), 0);
  EXPECT_EQ(ExitCodeOf(*fourth), 0);

  newer->terminate();
  ASSERT_TRUE(newer->waitForFinished(10000));
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("120_1")), 1);
}

}  // namespace
}  // namespace pk
