// A stand-in for the postal-code search: "pkyuuno CAPTION[>>>CODE]" leaves the address of the
// code (or of 1000001 when none is given) in ynoC.sys and tells the window with that caption by
// Shift+F9, the zero byte counted in as the companions send it. Exit code 0 once the window has
// handled the key.
#include <QByteArray>

#include "companions/stand_in.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2) return 2;
  const QStringList parts = arguments.at(1).split(QStringLiteral(">>>"));
  const QString code = parts.size() > 1 ? parts.at(1) : QStringLiteral("1000001");
  const QString result = pk::SharedDataFolder() + QStringLiteral("/ynoC.sys");
  if (!pk::WriteLines(result.toStdString(),
                      {code.toStdU32String(), U"東京都千代田区千代田", U"トウキョウト"}))
    return 3;
  return pk::KeyMessageChannel::Send(parts.at(0), QByteArray("120_1\0", 6), -1) ==
                 pk::KeyMessageChannel::SendResult::Delivered
             ? 0
             : 1;
}
