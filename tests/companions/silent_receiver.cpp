// A companion that accepts a key message and never answers: "silent_receiver CAPTION" listens
// under the caption, prints "listening", and once a message comes it stops, without answering,
// until it is killed, its socket's folder goes away or a minute has passed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "platform/key_message_channel.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (app.arguments().size() != 2) return 2;
  pk::KeyMessageChannel channel([](const QByteArray&) {
    std::printf("got\n");
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && QFileInfo::exists(pk::KeyMessageChannel::SocketFolder()))
      QThread::msleep(100);
    std::_Exit(0);
  });
  if (!channel.Listen(app.arguments().at(1))) return 3;
  std::printf("listening\n");
  std::fflush(stdout);
  return app.exec();
}
