#include "platform/key_message_channel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <atomic>

#include "core/card/key_message.h"
#include "platform/key_message_route.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace pk {
namespace {

const char* const kTaken = "pkKeyMessageTaken";

unsigned CurrentUser() {
#ifdef Q_OS_UNIX
  return static_cast<unsigned>(::getuid());
#else
  return 0;
#endif
}

// The folder must be the user's own and closed to everybody else before a socket goes in it.
bool MakePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QFileInfo info(folder);
  const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther;
  return info.isDir() && !info.isSymLink() && info.ownerId() == CurrentUser() &&
         (info.permissions() & others) == 0;
}

// Each channel of a process has a name of its own: the process number and a count.
QString NextSocketName() {
  static std::atomic<int> count{0};
  return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(count++);
}

void Answer(QLocalSocket* socket, char answer) {
  socket->write(&answer, 1);
  socket->flush();
  socket->disconnectFromServer();
}

void Drop(QLocalSocket* socket) {
  socket->abort();
  socket->deleteLater();
}

}  // namespace

KeyMessageChannel::KeyMessageChannel(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(this) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &KeyMessageChannel::Accept);
}

KeyMessageChannel::~KeyMessageChannel() = default;

QString KeyMessageChannel::SocketFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/pelkora-keys");
}

QStringList KeyMessageChannel::Receivers(const QString& caption) {
  return ReceiversByActivation(caption);
}

QString KeyMessageChannel::SocketPath() const {
  return server_.isListening() ? server_.fullServerName() : QString();
}

bool KeyMessageChannel::Listen(const QString& caption) {
  Close();
  const QString folder = CaptionFolder(caption);
  if (!MakePrivateFolder(SocketFolder()) || !MakePrivateFolder(folder)) return false;
  // Copies starting together take turns, so that none clears away a socket that another one
  // has made and does not listen on yet.
  QLockFile lock(folder + QStringLiteral("/lock"));
  if (!lock.tryLock(5 * kConnectMs)) return false;
  for (const QString& path : ReceiversByActivation(caption)) {
    QLocalSocket probe;
    probe.connectToServer(path);
    if (!probe.waitForConnected(kConnectMs) && ReceiverGone(probe.error()))
      QLocalServer::removeServer(path);
    probe.abort();
  }
  const QString path = folder + u'/' + NextSocketName();
  if (!server_.listen(path)) return false;
  StampActivation(path);
  return true;
}

void KeyMessageChannel::NoteActivation() {
  if (server_.isListening()) StampActivation(server_.fullServerName());
}

void KeyMessageChannel::Close() {
  if (server_.isListening()) server_.close();
  // Messages still waiting will not be handled; their senders learn that the window went.
  for (const Waiting& waiting : waiting_)
    if (waiting.socket) Drop(waiting.socket);
  waiting_.clear();
}

qsizetype KeyMessageChannel::OpenConnections() const {
  qsizetype open = 0;
  for (const QLocalSocket* socket : server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly))
    if (socket->state() != QLocalSocket::UnconnectedState) ++open;
  return open;
}

void KeyMessageChannel::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsUser(socket->socketDescriptor(), CurrentUser())) {
      Drop(socket);
      continue;
    }
    // A sender that connects and says nothing does not keep its connection.
    QTimer::singleShot(idleMs_, socket, [socket] {
      if (!socket->property(kTaken).toBool()) Drop(socket);
    });
    if (OpenConnections() > kOpenConnections) {
      // Answered once the sender has written: a sender still writing to a socket closed under it
      // loses the answer with the write's error, and would take the window for absent.
      if (socket->bytesAvailable() > 0)
        Answer(socket, kAnswerBusy);
      else
        connect(
            socket, &QLocalSocket::readyRead, socket, [socket] { Answer(socket, kAnswerBusy); },
            Qt::SingleShotConnection);
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Take(socket); });
    Take(socket);
  }
}

void KeyMessageChannel::Take(QLocalSocket* socket) {
  if (socket->property(kTaken).toBool()) return;
  if (socket->bytesAvailable() < kLengthBytes) return;
  const QByteArray head = socket->peek(kLengthBytes);
  const quint32 length = qFromBigEndian<quint32>(head.constData());
  if (length > kKeyMessageMaxBytes) {
    Drop(socket);
    return;
  }
  if (socket->bytesAvailable() < kLengthBytes + length) return;
  socket->setProperty(kTaken, true);
  socket->skip(kLengthBytes);
  const QByteArray message = socket->read(length);
  // A message that arrives while another is handled, inside a question that handling asked
  // among others, waits its turn: no handling ever runs inside another.
  if (handling_) {
    if (waiting_.size() >= static_cast<size_t>(kWaitingMessages))
      Answer(socket, kAnswerBusy);
    else
      waiting_.push_back({socket, message});
    return;
  }
  Handle(socket, message);
}

void KeyMessageChannel::Handle(QLocalSocket* socket, const QByteArray& message) {
  // The sender may give up and go while the key is handled.
  const QPointer<QLocalSocket> still(socket);
  handling_ = true;
  handler_(message);
  handling_ = false;
  // The sender waits for this: the key has been handled, questions and all.
  if (still && still->state() == QLocalSocket::ConnectedState) Answer(still, kAnswerHandled);
  // The next one runs from the event loop, after what the handling left to redraw.
  if (!waiting_.empty())
    QMetaObject::invokeMethod(this, &KeyMessageChannel::HandleNextWaiting, Qt::QueuedConnection);
}

void KeyMessageChannel::HandleNextWaiting() {
  while (!handling_ && !waiting_.empty()) {
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    // A sender that gave up waiting has gone, and its message with it.
    if (next.socket && next.socket->state() == QLocalSocket::ConnectedState) {
      Handle(next.socket, next.message);
      return;
    }
  }
}

bool PeerIsUser(qintptr socketDescriptor, unsigned uid) {
#if defined(Q_OS_LINUX)
  ucred peer{};
  socklen_t size = sizeof(peer);
  if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
    return false;
  return peer.uid == uid;
#elif defined(Q_OS_UNIX)
  uid_t user = 0;
  gid_t group = 0;
  if (::getpeereid(static_cast<int>(socketDescriptor), &user, &group) != 0) return false;
  return user == uid;
#else
  // A named pipe made with the user access option admits the user's own processes only.
  Q_UNUSED(socketDescriptor);
  Q_UNUSED(uid);
  return true;
#endif
}

}  // namespace pk
