#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QString>
#include <QStringList>

#include "platform/key_message_channel.h"

namespace pk {

// What the receivers and the senders of key messages agree on: where the copies of a caption
// listen, in which order they are tried, and the bytes that travel.

// The receiver's answers: the key has been handled, or it was not taken because too much waits.
inline constexpr char kAnswerHandled = '\x06';
inline constexpr char kAnswerBusy = '\x15';
// A message is its length in four bytes, most significant first, then its bytes.
inline constexpr qsizetype kLengthBytes = 4;
// How long a receiver has to take a connection before it counts as busy.
inline constexpr int kConnectMs = 1000;

// The folder in which every running copy of the caption keeps its socket.
QString CaptionFolder(const QString& caption);

// Every copy's socket under the caption, the copy activated last first (a copy counts as
// activated when it starts listening).
QStringList ReceiversByActivation(const QString& caption);

// Marks the socket as the one activated last among its caption's copies. Stamps follow one
// another even when the clock goes back, so the order is that of the activations.
void StampActivation(const QString& socketPath);

QByteArray Frame(const QByteArray& message);

// A connection that fails this way found no live copy behind the socket: the copy has ended.
bool ReceiverGone(QLocalSocket::LocalSocketError error);

KeyMessageChannel::SendResult ResultOfAnswer(char answer);

}  // namespace pk
