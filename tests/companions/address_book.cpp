// A stand-in for the address book: listens under its caption, prints "listening" once it does,
// and on Shift+F12 appends the received text and the lines of add5r.sys to kasane-received.txt
// in the shared data folder before it answers. A second copy finds one listening already and
// ends with exit code 3; the first ends when the test's folders (its socket's, or its own program
// folder) go away, or after a minute.
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "companions/stand_in.h"
#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString folder = pk::SharedDataFolder();
  pk::KeyMessageChannel channel([&folder](const QByteArray& message) {
    const pk::Text text = pk::DecodeCp932(message.toStdString());
    const auto key = pk::ParseKeyMessage(text);
    if (!key || key->keyCode != pk::kKeyF12 || key->shift != pk::kShiftState) return;
    const std::string received = (folder + QStringLiteral("/kasane-received.txt")).toStdString();
    std::vector<pk::Text> lines = pk::ReadLines(received).value_or(std::vector<pk::Text>{});
    lines.push_back(text);
    const auto data = pk::ReadLines((folder + QStringLiteral("/add5r.sys")).toStdString());
    if (data) lines.insert(lines.end(), data->begin(), data->end());
    pk::WriteLines(received, lines);
  });
  const QString caption = QStringLiteral("♪Kasane[Pelkora♪アプリ]");
  if (!pk::KeyMessageChannel::Receivers(caption).isEmpty() || !channel.Listen(caption)) return 3;
  std::printf("listening\n");
  std::fflush(stdout);
  QTimer::singleShot(60000, &app, &QCoreApplication::quit);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &app, [] {
    if (!QFileInfo::exists(pk::KeyMessageChannel::SocketFolder()) ||
        !QFileInfo::exists(QCoreApplication::applicationDirPath()))
      QCoreApplication::quit();
  });
  watch.start(200);
  return app.exec();
}
