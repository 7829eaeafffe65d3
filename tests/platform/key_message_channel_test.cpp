#include "platform/key_message_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLocalSocket>
#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/key_message_route.h"
#include "support/keymsg_clients.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace pk {
namespace {

// The key messages of a test travel through a runtime folder of its own.
struct ChannelWorld {
  TempFolder temp;
  PrivateRuntime runtime{temp.path()};
};

const QString kProbe = QStringLiteral("♪Probe[Pelkora♪アプリ]");

// A socket file as a copy that was killed leaves it: bound, nobody listening.
void LeaveStaleSocket(const QString& path) {
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(stale);
}

// Every copy listens; a message goes to the copy activated last (the newest until another is
// activated), then to the next once that one ends. A socket left by a copy that is gone is
// passed over, and cleared away when the next copy starts.
TEST(KeyMessageChannel, AMessageReachesTheCopyActivatedLastThenTheNextOnceItEnds) {
  ChannelWorld world;
  QStringList heard;
  const auto hearing = [&heard](const char* copy) {
    return [&heard, copy](const QByteArray& m) {
      heard << QString::fromLatin1(copy) + u':' + QString::fromLatin1(m);
    };
  };
  KeyMessageChannel first(hearing("first"));
  KeyMessageChannel second(hearing("second"));
  ASSERT_TRUE(first.Listen(kProbe));
  const QString stale = QFileInfo(first.SocketPath()).path() + QStringLiteral("/999999-0");
  LeaveStaleSocket(stale);
  // Both are listed; the stale one's time is the file system's coarse clock, so their order is
  // not the test's to fix.
  QStringList receivers = KeyMessageChannel::Receivers(kProbe);
  receivers.sort();
  QStringList expected{stale, first.SocketPath()};
  expected.sort();
  ASSERT_EQ(receivers, expected);

  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("1")), 0);
  ASSERT_TRUE(second.Listen(kProbe));
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("2")), 0);
  first.NoteActivation();
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("3")), 0);
  second.NoteActivation();
  first.NoteActivation();
  first.Close();
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("4")), 0);
  second.Close();
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("5")), 1);
  EXPECT_EQ(heard, (QStringList{"first:1", "second:2", "first:3", "second:4"}));
}

// While one message is handled (here a question, while whose event loop the user's world goes
// on), the others wait in order and run after it, never inside it; past the bound they are
// refused and their senders hear that the window is busy, not that it is absent.
TEST(KeyMessageChannel, MessagesWaitInOrderWhileOneIsHandledAndPastTheBoundAreRefused) {
  ChannelWorld world;
  QStringList handled;
  int depth = 0;
  int deepest = 0;
  std::vector<std::unique_ptr<QProcess>> clients;
  const int sent = KeyMessageChannel::kWaitingMessages + 2;
  KeyMessageChannel* receiving = nullptr;
  // What happens while the question is open: more companions send.
  const auto while_open = [&] {
    for (int i = 0; i < sent; ++i) {
      clients.push_back(StartClient(kProbe, QString::number(i)));
      if (i < KeyMessageChannel::kWaitingMessages)
        EXPECT_TRUE(PrivateRuntime::WaitUntil([&] { return receiving->WaitingCount() == i + 1; }))
            << i;
      else
        EXPECT_EQ(ExitCodeOf(*clients.back()), 4) << i;
    }
    EXPECT_EQ(handled, QStringList{QStringLiteral("question")});
  };
  KeyMessageChannel channel([&](const QByteArray& message) {
    deepest = std::max(deepest, ++depth);
    handled << QString::fromLatin1(message);
    if (message == "question") while_open();
    --depth;
  });
  receiving = &channel;
  ASSERT_TRUE(channel.Listen(kProbe));
  auto asking = StartClient(kProbe, QStringLiteral("question"));
  EXPECT_EQ(ExitCodeOf(*asking), 0);
  ASSERT_EQ(clients.size(), static_cast<size_t>(sent));
  QStringList expected{QStringLiteral("question")};
  for (int i = 0; i < KeyMessageChannel::kWaitingMessages; ++i) {
    EXPECT_EQ(ExitCodeOf(*clients[static_cast<size_t>(i)]), 0) << i;
    expected << QString::number(i);
  }
  EXPECT_TRUE(PrivateRuntime::WaitUntil([&] { return handled.size() == expected.size(); }));
  EXPECT_EQ(handled, expected);
  EXPECT_EQ(deepest, 1);
}

// Connections that bring no whole message are dropped after a few seconds; while too many are
// open, a sender hears "busy" (exit code 4), never "no window" (1).
TEST(KeyMessageChannel, IdleConnectionsAreDroppedAndTooManyMakeTheWindowBusyNotAbsent) {
  ChannelWorld world;
  QStringList heard;
  KeyMessageChannel channel([&](const QByteArray& m) { heard << QString::fromLatin1(m); });
  ASSERT_TRUE(channel.Listen(kProbe));
  const auto open_idle = [&](int count) {
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < count; ++i) {
      idle.push_back(std::make_unique<QLocalSocket>());
      idle.back()->connectToServer(channel.SocketPath());
      EXPECT_TRUE(idle.back()->waitForConnected(2000));
      // Half a length, and nothing after it.
      idle.back()->write(QByteArray("\0\0", 2));
    }
    EXPECT_TRUE(PrivateRuntime::WaitUntil(
        [&] { return channel.findChildren<QLocalSocket*>().size() == count; }));
    return idle;
  };
  const auto all_dropped = [](const std::vector<std::unique_ptr<QLocalSocket>>& idle) {
    return std::all_of(idle.begin(), idle.end(), [](const auto& socket) {
      return socket->state() == QLocalSocket::UnconnectedState;
    });
  };

  // The idle ones are dropped at the time the window gives them.
  auto idle = open_idle(3);
  EXPECT_TRUE(PrivateRuntime::WaitUntil([&] { return all_dropped(idle); },
                                        KeyMessageChannel::kIdleMs + 5000));

  // However slow the sender is to come, the idle ones fill the window until it does.
  channel.SetIdleTimeout(60000);
  idle = open_idle(KeyMessageChannel::kOpenConnections);
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("123_1")), 4);
  // A sender that writes only some time after it connected hears the same answer: here one
  // with blocking calls, as pktovari-keymsg sends, on a thread of its own.
  char answer = 0;
  std::atomic<bool> finished = false;
  std::thread late([&answer, &finished, path = channel.SocketPath()] {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(2000)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      socket.write(Frame("123_1"));
      socket.waitForBytesWritten(2000);
      if (socket.bytesAvailable() == 0) socket.waitForReadyRead(5000);
      socket.getChar(&answer);
    }
    finished = true;
  });
  // The channel answers on this thread's event loop, which runs until the sender is done.
  PrivateRuntime::WaitUntil([&finished] { return finished.load(); });
  late.join();
  EXPECT_EQ(answer, kAnswerBusy);
  EXPECT_TRUE(heard.isEmpty());
  idle.clear();
  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("123_1")), 0);
  EXPECT_EQ(heard, QStringList{QStringLiteral("123_1")});
}

// A window that sends goes on at once and hears the outcome when it comes: it answers messages
// of its own meanwhile, even when the receiver accepted and never answers.
TEST(KeyMessageChannel, APostedMessageLeavesTheEventLoopRunningUntilItsAnswerOrTimeOut) {
  ChannelWorld world;
  const QString silent = QStringLiteral("♪Silent[Pelkora♪アプリ]");
  QProcess receiver;
  receiver.start(QStringLiteral(PKTOVARI_SILENT_RECEIVER), {silent});
  ASSERT_TRUE(receiver.waitForReadyRead(10000));
  ASSERT_EQ(receiver.readLine().trimmed(), QByteArray("listening"));

  QStringList heard;
  KeyMessageChannel window([&](const QByteArray& m) { heard << QString::fromLatin1(m); });
  ASSERT_TRUE(window.Listen(kProbe));
  std::optional<KeyMessageChannel::SendResult> waiting;
  KeyMessageChannel::Post(silent, "123_1", -1, &window, [&](auto result) { waiting = result; });
  EXPECT_FALSE(waiting.has_value());
  ASSERT_TRUE(PrivateRuntime::WaitUntil([&] { return receiver.canReadLine(); }));
  EXPECT_EQ(receiver.readLine().trimmed(), QByteArray("got"));

  EXPECT_EQ(SendFromOutside(kProbe, QStringLiteral("120_1")), 0);
  EXPECT_EQ(heard, QStringList{QStringLiteral("120_1")});
  EXPECT_FALSE(waiting.has_value());

  std::optional<KeyMessageChannel::SendResult> timed;
  KeyMessageChannel::Post(silent, "123_1", 300, &window, [&](auto result) { timed = result; });
  ASSERT_TRUE(PrivateRuntime::WaitUntil([&] { return timed.has_value(); }));
  EXPECT_EQ(*timed, KeyMessageChannel::SendResult::Refused);
  EXPECT_FALSE(waiting.has_value());

  receiver.kill();
  ASSERT_TRUE(PrivateRuntime::WaitUntil([&] { return waiting.has_value(); }));
  EXPECT_EQ(*waiting, KeyMessageChannel::SendResult::Refused);

  const struct {
    QString caption;
    QByteArray message;
    KeyMessageChannel::SendResult result;
  } cases[] = {
      {kProbe, "123_1", KeyMessageChannel::SendResult::Delivered},
      {silent, "123_1", KeyMessageChannel::SendResult::NoReceiver},
      {kProbe, QByteArray(80, '1'), KeyMessageChannel::SendResult::Refused},
  };
  for (const auto& c : cases) {
    std::optional<KeyMessageChannel::SendResult> outcome;
    KeyMessageChannel::Post(c.caption, c.message, 5000, &window,
                            [&](auto result) { outcome = result; });
    EXPECT_FALSE(outcome.has_value());
    ASSERT_TRUE(PrivateRuntime::WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, c.result) << c.message.size();
  }
}

}  // namespace
}  // namespace pk
