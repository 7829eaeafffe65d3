#include "platform/key_message_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>

#include "core/cp932.h"
#include "core/key_message.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace pk {
namespace {

constexpr char kAcknowledged = '\x06';
constexpr qsizetype kLengthBytes = 4;
// How long a caption's present holder has to answer before its socket counts as left behind.
constexpr int kProbeMs = 1000;
// How long the window waits for the receiver of a message it sends.
constexpr int kSendWaitMs = 30000;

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

}  // namespace

KeyMessageChannel::KeyMessageChannel(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &KeyMessageChannel::Accept);
}

QString KeyMessageChannel::SocketFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/pelkora-keys");
}

// A caption holds any characters; its hash makes a short, safe file name.
QString KeyMessageChannel::SocketPath(const QString& caption) {
  const QByteArray hash = QCryptographicHash::hash(caption.toUtf8(), QCryptographicHash::Sha256);
  return SocketFolder() + u'/' + QString::fromLatin1(hash.toHex().left(24));
}

bool KeyMessageChannel::Listen(const QString& caption) {
  Close();
  if (!MakePrivateFolder(SocketFolder())) return false;
  const QString path = SocketPath(caption);
  // Two copies starting together take turns at probing and listening.
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(kProbeMs)) return false;
  if (QFileInfo::exists(path)) {
    // Listening would take the name from a live receiver, so ask first whether one answers.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kProbeMs)) return false;
    QLocalServer::removeServer(path);
  }
  return server_.listen(path);
}

void KeyMessageChannel::Close() {
  if (server_.isListening()) server_.close();
}

void KeyMessageChannel::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsUser(socket->socketDescriptor(), CurrentUser())) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Take(socket); });
  }
}

// A message is its length in four bytes, most significant first, then its bytes.
void KeyMessageChannel::Take(QLocalSocket* socket) {
  if (socket->property("taken").toBool()) return;
  if (socket->bytesAvailable() < kLengthBytes) return;
  const QByteArray head = socket->peek(kLengthBytes);
  const quint32 length = qFromBigEndian<quint32>(head.constData());
  if (length > kKeyMessageMaxBytes) {
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < kLengthBytes + length) return;
  socket->setProperty("taken", true);
  socket->skip(kLengthBytes);
  const QByteArray message = socket->read(length);
  // The handling may show a question; the sender may give up and go meanwhile.
  const QPointer<QLocalSocket> still(socket);
  handler_(message);
  // The sender waits for this: the key has been handled, questions and all.
  if (still && socket->state() == QLocalSocket::ConnectedState) {
    socket->write(&kAcknowledged, 1);
    socket->flush();
    socket->disconnectFromServer();
  }
}

KeyMessageChannel::SendResult KeyMessageChannel::Send(const QString& caption,
                                                      const QByteArray& message, int waitMs) {
  if (message.size() > static_cast<qsizetype>(kKeyMessageMaxBytes)) return SendResult::Refused;
  QLocalSocket socket;
  socket.connectToServer(SocketPath(caption));
  if (!socket.waitForConnected(kProbeMs)) return SendResult::NoReceiver;
  char head[kLengthBytes];
  qToBigEndian<quint32>(static_cast<quint32>(message.size()), head);
  socket.write(head, kLengthBytes);
  socket.write(message);
  if (!socket.waitForBytesWritten(kProbeMs)) return SendResult::Refused;
  while (socket.bytesAvailable() == 0) {
    if (!socket.waitForReadyRead(waitMs)) return SendResult::Refused;
  }
  char answer = 0;
  socket.getChar(&answer);
  return answer == kAcknowledged ? SendResult::Delivered : SendResult::Refused;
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

void SendKeyMessage(const QString& caption, const QString& text) {
  QByteArray bytes = QByteArray::fromStdString(EncodeCp932(text.toStdU32String()));
  bytes.append('\0');
  KeyMessageChannel::Send(caption, bytes, kSendWaitMs);
}

}  // namespace pk
