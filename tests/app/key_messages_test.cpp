#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QKeyEvent>
#include <QLocalSocket>
#include <QProcess>
#include <cstring>

#include "companions/companion_world.h"
#include "platform/key_message_channel.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// Sends a key message from another process, as a companion does, and keeps this process's
// event loop running meanwhile, so the window can take it.
int SendFromOutside(const QString& caption, const QString& text) {
  QProcess sender;
  sender.start(QStringLiteral(PKTOVARI_KEYMSG), {caption, text});
  CompanionWorld::WaitUntil([&] { return sender.state() == QProcess::NotRunning; });
  return sender.exitStatus() == QProcess::NormalExit ? sender.exitCode() : -1;
}

void WritePostalResult(const TestWorld& world) {
  world.temp.Write("appdata/pktovari28/ynoC.sys", Cp932("100-0001\r\n東京都千代田区千代田\r\n"));
}

// A received Shift+F9 acts exactly as the typed key; anything else changes nothing.
TEST(KeyMessages, AReceivedTextActsAsTheTypedKey) {
  const struct {
    QString text;
    bool takes;
  } cases[] = {
      {QStringLiteral("120_1"), true},  {QStringLiteral("120_1") + QChar(0), true},
      {QStringLiteral("SEND"), false},  {QStringLiteral("1201"), false},
      {QStringLiteral("120_0"), false}, {QStringLiteral("121_1"), false},
  };
  TestWorld world;
  WritePostalResult(world);
  auto form = world.Start();
  for (const auto& c : cases) {
    form->Text1[0]->clear();
    form->ReceiveKeyMessage(c.text);
    EXPECT_EQ(form->Text1[0]->text() == QStringLiteral("100-0001"), c.takes) << c.text.size();
    EXPECT_EQ(form->LabelSEND->text(), QStringLiteral("SEND"));
  }
  form->Text1[0]->clear();
  form->Text1[1]->clear();
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_F9, Qt::ShiftModifier);
  QCoreApplication::sendEvent(form->Text2[4], &typed);
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("100-0001"));
  EXPECT_EQ(form->Text1[1]->text(), QStringLiteral("東京都千代田区千代田"));
  EXPECT_TRUE(world.messages.shown.empty());
}

// Answers every question with Yes and notes whether the sender was still waiting for it.
class WatchingMessageBox : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override {
    shown.push_back(message);
    senderWaiting.push_back(sender != nullptr && sender->state() == QProcess::Running);
    return MessageAnswer::Yes;
  }
  QProcess* sender = nullptr;
  std::vector<Message> shown;
  std::vector<bool> senderWaiting;
};

TEST(KeyMessages, TheSenderWaitsUntilTheKeyAndItsQuestionAreHandled) {
  CompanionWorld world;
  WritePostalResult(world);
  WatchingMessageBox questions;
  Services services{questions,   world.folders, world.system,
                    world.faces, world.shaper,  world.printers};
  Form1 form(services, {QStringLiteral("pktovari")});
  form.Text1[1]->setText(QStringLiteral("東京都千代田区千代田1-1"));

  QProcess sender;
  questions.sender = &sender;
  sender.start(QStringLiteral(PKTOVARI_KEYMSG), {Form1::kCaption, QStringLiteral("120_1")});
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return sender.state() == QProcess::NotRunning; }));
  EXPECT_EQ(sender.exitCode(), 0);
  ASSERT_EQ(questions.shown.size(), 1u);
  EXPECT_TRUE(questions.senderWaiting.front());
  EXPECT_EQ(form.Text1[1]->text(), QStringLiteral("東京都千代田区千代田"));
}

TEST(KeyMessages, NoWindowTextsWithoutUnderscoreAndOversizedMessages) {
  CompanionWorld world;
  WritePostalResult(world);
  auto form = world.StartWindow();
  EXPECT_EQ(SendFromOutside(QStringLiteral("♪Nobody[Pelkora♪アプリ]"), QStringLiteral("120_1")), 1);
  // Handled and answered, but no key.
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("SEND")), 0);
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("1201")), 0);
  EXPECT_EQ(form->Text1[0]->text(), QString());
  // The sending command refuses a text no key message can be.
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("120_1") + QString(80, u'0')), 2);

  // The window drops a message announcing more bytes than a key message has, unread.
  QLocalSocket raw;
  raw.connectToServer(KeyMessageChannel::SocketPath(Form1::kCaption));
  ASSERT_TRUE(raw.waitForConnected(2000));
  raw.write(QByteArray("\0\0\x04\0", 4) + QByteArray(1024, '1'));
  EXPECT_TRUE(CompanionWorld::WaitUntil(
      [&] { return raw.state() == QLocalSocket::UnconnectedState; }, 5000));
  EXPECT_EQ(raw.bytesAvailable(), 0);
  EXPECT_EQ(form->Text1[0]->text(), QString());
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("120_1")), 0);
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("100-0001"));
}

// Only the user may reach the socket: its folder and the socket are closed to everybody else,
// and a connection from a process of another user is recognised as such.
TEST(KeyMessages, TheChannelIsTheUsersAlone) {
  CompanionWorld world;
  auto form = world.StartWindow();
  struct stat folder {};
  ASSERT_EQ(::stat(KeyMessageChannel::SocketFolder().toUtf8().constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(folder.st_uid, ::getuid());
  struct stat socket {};
  ASSERT_EQ(::stat(KeyMessageChannel::SocketPath(Form1::kCaption).toUtf8().constData(), &socket),
            0);
  EXPECT_TRUE(S_ISSOCK(socket.st_mode));
  EXPECT_EQ(socket.st_mode & 077, 0u);

  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  EXPECT_TRUE(PeerIsUser(pair[0], ::getuid()));
  EXPECT_FALSE(PeerIsUser(pair[0], ::getuid() + 1));
  ::close(pair[0]);
  ::close(pair[1]);
}

// A socket left behind by a copy that is gone is taken over; a live one keeps its caption.
TEST(KeyMessages, ASecondCopyLeavesTheFirstListeningAndAStaleSocketIsTakenOver) {
  CompanionWorld world;
  const QString caption = QStringLiteral("♪Probe[Pelkora♪アプリ]");
  const QString path = KeyMessageChannel::SocketPath(caption);
  QDir().mkpath(KeyMessageChannel::SocketFolder());
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(stale);

  QStringList first_heard;
  QStringList second_heard;
  KeyMessageChannel first([&](const QByteArray& m) { first_heard << QString::fromLatin1(m); });
  KeyMessageChannel second([&](const QByteArray& m) { second_heard << QString::fromLatin1(m); });
  EXPECT_TRUE(first.Listen(caption));
  EXPECT_FALSE(second.Listen(caption));
  EXPECT_EQ(SendFromOutside(caption, QStringLiteral("123_1")), 0);
  EXPECT_EQ(first_heard, QStringList{QStringLiteral("123_1")});
  EXPECT_TRUE(second_heard.isEmpty());
  first.Close();
  EXPECT_EQ(SendFromOutside(caption, QStringLiteral("123_1")), 1);
}

}  // namespace
}  // namespace pk
