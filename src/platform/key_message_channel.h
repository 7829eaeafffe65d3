#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QLocalSocket;

namespace pk {

// Key messages between the programs of the same user. Every running copy of a program listens
// on a local socket of its own, in a folder for its caption inside a folder of the user's
// runtime folder that only the user may enter; a connection from a process of another user is
// dropped unread. A message for a caption goes to the copy activated last, and to the next one
// once that copy ends. A message is one short text; the receiver handles one at a time and
// answers once the key has been handled.
class KeyMessageChannel : public QObject {
 public:
  using Handler = std::function<void(const QByteArray& message)>;
  explicit KeyMessageChannel(Handler handler, QObject* parent = nullptr);
  ~KeyMessageChannel() override;

  // Listens under the caption beside the copies already listening, as the one activated last;
  // sockets left behind by copies that are gone are cleared away. False when no socket could
  // be made.
  bool Listen(const QString& caption);
  void Close();
  bool IsListening() const { return server_.isListening(); }
  // The user brought this copy to the front: messages for its caption come here from now on.
  void NoteActivation();
  // This copy's socket, empty when it does not listen.
  QString SocketPath() const;
  // Messages that arrived while one was handled and wait their turn.
  qsizetype WaitingCount() const { return static_cast<qsizetype>(waiting_.size()); }

  static QString SocketFolder();
  // The sockets of the copies listening under the caption, the one activated last first.
  static QStringList Receivers(const QString& caption);

  // Messages beyond this many waiting are not taken; the sender hears that the window is busy.
  static constexpr int kWaitingMessages = 16;
  // Connections beyond this many open at once are answered "busy" at once.
  static constexpr int kOpenConnections = 32;
  // A connection that has not brought a whole message in this time is dropped.
  static constexpr int kIdleMs = 3000;
  void SetIdleTimeout(int ms) { idleMs_ = ms; }

  // Delivered: handled. NoReceiver: no copy listens under the caption. Busy: the copy is there
  // but did not take the message (too many messages or connections). Refused: refused unsent,
  // dropped, not answered in time, or the copy went away before it answered.
  enum class SendResult { Delivered, NoReceiver, Busy, Refused };
  // Sends one message and waits up to `waitMs` (-1: as long as it takes) for the receiver to
  // handle it. A message longer than a key message can be is refused unsent. This blocks the
  // caller: a window sends with Post.
  static SendResult Send(const QString& caption, const QByteArray& message, int waitMs);
  // Sends without waiting: the result reaches `done` later on this thread, once the receiver
  // has answered or `waitMs` (-1: no limit) have passed, unless `context` is gone by then.
  static void Post(const QString& caption, const QByteArray& message, int waitMs,
                   QObject* context = nullptr, std::function<void(SendResult)> done = {});

 private:
  struct Waiting {
    QPointer<QLocalSocket> socket;
    QByteArray message;
  };
  void Accept();
  void Take(QLocalSocket* socket);
  void Handle(QLocalSocket* socket, const QByteArray& message);
  void HandleNextWaiting();
  qsizetype OpenConnections() const;

  Handler handler_;
  QLocalServer server_;
  int idleMs_ = kIdleMs;
  bool handling_ = false;
  std::deque<Waiting> waiting_;
};

// Whether the process at the other end of a connected local socket runs as the user `uid`.
bool PeerIsUser(qintptr socketDescriptor, unsigned uid);

// Sends the text, in the Japanese code page and ended by a zero byte as the companions send it,
// to the window with exactly that caption, and goes on at once; nothing happens when no such
// window listens, and its answer is not waited for.
void SendKeyMessage(const QString& caption, const QString& text);

}  // namespace pk
