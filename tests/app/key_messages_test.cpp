#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QProcess>
#include <cstring>

#include "companions/companion_world.h"
#include "platform/key_message_channel.h"
#include "support/keymsg_clients.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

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
  raw.connectToServer(KeyMessageChannel::Receivers(Form1::kCaption).value(0));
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
  const QStringList sockets = KeyMessageChannel::Receivers(Form1::kCaption);
  ASSERT_EQ(sockets.size(), 1);
  ASSERT_EQ(::stat(sockets.front().toUtf8().constData(), &socket), 0);
  EXPECT_TRUE(S_ISSOCK(socket.st_mode));
  EXPECT_EQ(socket.st_mode & 077, 0u);

  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  EXPECT_TRUE(PeerIsUser(pair[0], ::getuid()));
  EXPECT_FALSE(PeerIsUser(pair[0], ::getuid() + 1));
  ::close(pair[0]);
  ::close(pair[1]);
}

// A question box as the window shows it: the user's world goes on while it is open (the
// scene given plays meanwhile, as the box's own event loop runs), then the user answers No.
class QuestionBox : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override {
    shown.push_back(message);
    deepest = std::max(deepest, ++open);
    if (whileOpen) whileOpen(shown.size());
    --open;
    return MessageAnswer::No;
  }
  std::function<void(size_t question)> whileOpen;
  std::vector<Message> shown;
  int open = 0;
  int deepest = 0;
};

KeyMessageChannel* ChannelOf(Form1& form) {
  for (QObject* child : form.findChildren<QObject*>())
    if (auto* channel = dynamic_cast<KeyMessageChannel*>(child)) return channel;
  return nullptr;
}

// Two companions send Shift+F9 while the replace question of the first is open: the second
// waits, and asks its own question only once the first has been answered.
TEST(KeyMessages, AMessageArrivingWhileTheReplaceQuestionIsOpenWaitsForTheAnswer) {
  CompanionWorld world;
  WritePostalResult(world);
  QuestionBox questions;
  Services services{questions,   world.folders, world.system,
                    world.faces, world.shaper,  world.printers};
  Form1 form(services, {QStringLiteral("pktovari")});
  const QString typed = QStringLiteral("東京都千代田区千代田1-1");
  form.Text1[1]->setText(typed);
  KeyMessageChannel* channel = ChannelOf(form);
  ASSERT_NE(channel, nullptr);

  std::unique_ptr<QProcess> second;
  questions.whileOpen = [&](size_t question) {
    if (question != 1) return;
    second = StartClient(Form1::kCaption, QStringLiteral("120_1"));
    EXPECT_TRUE(CompanionWorld::WaitUntil([&] { return channel->WaitingCount() == 1; }));
    EXPECT_EQ(questions.shown.size(), 1u);
    EXPECT_EQ(second->state(), QProcess::Running);
  };
  auto first = StartClient(Form1::kCaption, QStringLiteral("120_1"));
  EXPECT_EQ(ExitCodeOf(*first), 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ExitCodeOf(*second), 0);
  EXPECT_EQ(questions.shown.size(), 2u);
  EXPECT_EQ(questions.deepest, 1);
  EXPECT_EQ(form.Text1[1]->text(), typed);
}

// The address book accepts the window's Shift+F12 and never answers: the window goes on and
// answers a companion's Shift+F9 while its own message still waits (for up to 30 s).
TEST(KeyMessages, TheWindowAnswersMessagesWhileTheAddressBookHoldsItsOwn) {
  CompanionWorld world;
  WritePostalResult(world);
  world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(),
                   "");
  QProcess address_book;
  address_book.start(QStringLiteral(PKTOVARI_SILENT_RECEIVER),
                     {QStringLiteral("♪Kasane[Pelkora♪アプリ]")});
  ASSERT_TRUE(address_book.waitForReadyRead(10000));
  ASSERT_EQ(address_book.readLine().trimmed(), QByteArray("listening"));
  Services recording{world.messages, world.folders, world.processes,
                     world.faces,    world.shaper,  world.printers};
  Form1 form(recording, {QStringLiteral("pktovari")});

  QElapsedTimer clock;
  clock.start();
  form.CommandOptionMouseUp(3, Qt::LeftButton, {});
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return address_book.canReadLine(); }));
  EXPECT_EQ(address_book.readLine().trimmed(), QByteArray("got"));
  EXPECT_EQ(SendFromOutside(Form1::kCaption, QStringLiteral("120_1")), 0);
  EXPECT_EQ(form.Text1[0]->text(), QStringLiteral("100-0001"));
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_TRUE(world.messages.shown.empty());
  address_book.kill();
  address_book.waitForFinished(5000);
}

}  // namespace
}  // namespace pk
