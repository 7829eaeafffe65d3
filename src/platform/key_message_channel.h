#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class QLocalSocket;

namespace pk {

// Key messages between the programs of the same user: the receiving window listens on a local
// socket named from its caption, in a folder of the user's runtime folder that only the user
// may enter; the socket itself is the user's alone, and a connection from a process of another
// user is dropped unread. A message is one short text; the sender waits until the receiver has
// handled it and says so.
class KeyMessageChannel : public QObject {
 public:
  using Handler = std::function<void(const QByteArray& message)>;
  explicit KeyMessageChannel(Handler handler, QObject* parent = nullptr);

  // Listens under the caption. A receiver that already listens under it keeps it (false here);
  // a socket left behind by a receiver that is gone is taken over.
  bool Listen(const QString& caption);
  void Close();
  bool IsListening() const { return server_.isListening(); }

  static QString SocketFolder();
  static QString SocketPath(const QString& caption);

  enum class SendResult { Delivered, NoReceiver, Refused };
  // Sends one message and waits up to `waitMs` (-1: as long as it takes) for the receiver to
  // handle it. A message longer than a key message can be is refused unsent.
  static SendResult Send(const QString& caption, const QByteArray& message, int waitMs);

 private:
  void Accept();
  void Take(QLocalSocket* socket);

  Handler handler_;
  QLocalServer server_;
};

// Whether the process at the other end of a connected local socket runs as the user `uid`.
bool PeerIsUser(qintptr socketDescriptor, unsigned uid);

// Sends the text, in the Japanese code page and ended by a zero byte as the companions send it,
// to the window with exactly that caption; nothing happens when no such window listens.
void SendKeyMessage(const QString& caption, const QString& text);

}  // namespace pk
