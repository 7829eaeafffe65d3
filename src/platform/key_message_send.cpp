#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>

#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "platform/key_message_channel.h"
#include "platform/key_message_route.h"

namespace pk {
namespace {

using SendResult = KeyMessageChannel::SendResult;

// How long the window gives a companion to handle a message it sends.
constexpr int kWindowSendWaitMs = 30000;

bool TooLong(const QByteArray& message) {
  return message.size() > static_cast<qsizetype>(kKeyMessageMaxBytes);
}

// One message sent without waiting: the copies of the caption are tried in their order, each
// step taken when the socket reports it, so the sender's event loop runs on meanwhile.
class PostedMessage : public QObject {
 public:
  PostedMessage(bool refused, QStringList receivers, QByteArray frame, int waitMs, QObject* context,
                std::function<void(SendResult)> done)
      : QObject(QCoreApplication::instance()),
        refused_(refused),
        receivers_(std::move(receivers)),
        frame_(std::move(frame)),
        waitMs_(waitMs),
        context_(context),
        hasContext_(context != nullptr),
        done_(std::move(done)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this,
            [this] { Finish(connected_ ? SendResult::Refused : SendResult::Busy); });
  }

  void Start() {
    if (refused_) return Finish(SendResult::Refused);
    TryNext();
  }

 private:
  void TryNext() {
    if (next_ == receivers_.size()) return Finish(SendResult::NoReceiver);
    if (socket_ != nullptr) {
      socket_->disconnect(this);
      socket_->deleteLater();
    }
    socket_ = new QLocalSocket(this);
    connect(socket_, &QLocalSocket::connected, this, &PostedMessage::Connected);
    connect(socket_, &QLocalSocket::readyRead, this, &PostedMessage::Read);
    // A receiver that refuses answers at once and hangs up: its answer is read all the same.
    connect(socket_, &QLocalSocket::disconnected, this, &PostedMessage::Read);
    connect(socket_, &QLocalSocket::errorOccurred, this,
            [this](QLocalSocket::LocalSocketError error) {
              if (connected_) return Read();
              // Reported inside connectToServer: the next copy is tried from the event loop.
              if (ReceiverGone(error))
                QMetaObject::invokeMethod(this, &PostedMessage::TryNext, Qt::QueuedConnection);
              else
                Finish(SendResult::Busy);
            });
    timer_.start(kConnectMs);
    socket_->connectToServer(receivers_.at(next_++));
  }

  void Connected() {
    connected_ = true;
    timer_.stop();
    if (waitMs_ >= 0) timer_.start(waitMs_);
    socket_->write(frame_);
  }

  void Read() {
    char answer = 0;
    Finish(socket_->getChar(&answer) ? ResultOfAnswer(answer) : SendResult::Refused);
  }

  void Finish(SendResult result) {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    if (socket_ != nullptr) {
      socket_->disconnect(this);
      socket_->abort();
    }
    if (done_ && (!hasContext_ || context_)) done_(result);
    deleteLater();
  }

  bool refused_;
  QStringList receivers_;
  QByteArray frame_;
  int waitMs_;
  QPointer<QObject> context_;
  bool hasContext_;
  std::function<void(SendResult)> done_;
  QTimer timer_;
  QLocalSocket* socket_ = nullptr;
  qsizetype next_ = 0;
  bool connected_ = false;
  bool finished_ = false;
};

}  // namespace

SendResult KeyMessageChannel::Send(const QString& caption, const QByteArray& message, int waitMs) {
  if (TooLong(message)) return SendResult::Refused;
  for (const QString& receiver : ReceiversByActivation(caption)) {
    QLocalSocket socket;
    socket.connectToServer(receiver);
    if (!socket.waitForConnected(kConnectMs)) {
      if (ReceiverGone(socket.error())) continue;
      return SendResult::Busy;
    }
    socket.write(Frame(message));
    socket.waitForBytesWritten(kConnectMs);
    // A receiver that refuses answers at once and hangs up: its answer is read all the same.
    while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState)
      if (!socket.waitForReadyRead(waitMs)) break;
    char answer = 0;
    return socket.getChar(&answer) ? ResultOfAnswer(answer) : SendResult::Refused;
  }
  return SendResult::NoReceiver;
}

void KeyMessageChannel::Post(const QString& caption, const QByteArray& message, int waitMs,
                             QObject* context, std::function<void(SendResult)> done) {
  const bool refused = TooLong(message);
  auto* posted = new PostedMessage(refused, refused ? QStringList() : Receivers(caption),
                                   Frame(message), waitMs, context, std::move(done));
  // The outcome is never reported inside this call.
  QMetaObject::invokeMethod(posted, &PostedMessage::Start, Qt::QueuedConnection);
}

void SendKeyMessage(const QString& caption, const QString& text) {
  QByteArray bytes = QByteArray::fromStdString(EncodeCp932(text.toStdU32String()));
  bytes.append('\0');
  KeyMessageChannel::Post(caption, bytes, kWindowSendWaitMs);
}

}  // namespace pk
