#include "platform/key_message_route.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <ctime>
#include <vector>

namespace pk {
namespace {

struct Receiver {
  QString path;
  std::int64_t stamp = 0;  // nanoseconds
};

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The copies' sockets are named by their process numbers and a count; the lock file and anything
// else in the folder are not receivers.
std::vector<Receiver> Receivers(const QString& folder) {
  std::vector<Receiver> receivers;
  const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden);
  for (const QString& name : names) {
    if (name.count(u'-') != 1 || name.startsWith(u'-') || name.endsWith(u'-') ||
        !std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit() || c == u'-'; }))
      continue;
    const QString path = folder + u'/' + name;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
      continue;
    receivers.push_back({path, Nanoseconds(info.st_mtim)});
  }
  return receivers;
}

}  // namespace

// A caption holds any characters; its hash makes a short, safe folder name.
QString CaptionFolder(const QString& caption) {
  const QByteArray hash = QCryptographicHash::hash(caption.toUtf8(), QCryptographicHash::Sha256);
  return KeyMessageChannel::SocketFolder() + u'/' + QString::fromLatin1(hash.toHex().left(24));
}

QStringList ReceiversByActivation(const QString& caption) {
  std::vector<Receiver> receivers = Receivers(CaptionFolder(caption));
  std::sort(receivers.begin(), receivers.end(), [](const Receiver& a, const Receiver& b) {
    return a.stamp != b.stamp ? a.stamp > b.stamp : a.path > b.path;
  });
  QStringList paths;
  for (const Receiver& receiver : receivers) paths << receiver.path;
  return paths;
}

void StampActivation(const QString& socketPath) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::int64_t stamp = Nanoseconds(now);
  for (const Receiver& other : Receivers(QFileInfo(socketPath).path()))
    if (other.path != socketPath) stamp = std::max(stamp, other.stamp + 1);
  const timespec time{static_cast<time_t>(stamp / 1'000'000'000),
                      static_cast<long>(stamp % 1'000'000'000)};
  const timespec times[2] = {time, time};
  ::utimensat(AT_FDCWD, QFile::encodeName(socketPath).constData(), times, AT_SYMLINK_NOFOLLOW);
}

QByteArray Frame(const QByteArray& message) {
  char head[kLengthBytes];
  qToBigEndian<quint32>(static_cast<quint32>(message.size()), head);
  return QByteArray(head, kLengthBytes) + message;
}

bool ReceiverGone(QLocalSocket::LocalSocketError error) {
  return error == QLocalSocket::ServerNotFoundError ||
         error == QLocalSocket::ConnectionRefusedError;
}

KeyMessageChannel::SendResult ResultOfAnswer(char answer) {
  switch (answer) {
    case kAnswerHandled:
      return KeyMessageChannel::SendResult::Delivered;
    case kAnswerBusy:
      return KeyMessageChannel::SendResult::Busy;
    default:
      return KeyMessageChannel::SendResult::Refused;
  }
}

}  // namespace pk
