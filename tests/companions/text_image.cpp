// A stand-in for the text-image tool: "pkgmoji tovari FIGURE[-]" reads its settings file,
// leaves a red picture in pkapp5m.sys (lying wide for "-", standing otherwise, sized by the
// figure) and tells the address printer by Shift+F12. Exit code 0 once the window has handled
// the key.
#include <QImage>

#include "companions/stand_in.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3 || arguments.at(1) != QStringLiteral("tovari")) return 2;
  const QString folder = pk::SharedDataFolder();
  const auto settings = pk::ReadLines((folder + QStringLiteral("/tovaristmp")).toStdString());
  if (!settings || settings->size() != 22) return 3;
  QString figure = arguments.at(2);
  const bool wide = figure.endsWith(u'-');
  if (wide) figure.chop(1);
  const int long_side = figure.toInt() * 6;
  const int short_side = figure.toInt() * 2;
  QImage picture(wide ? long_side : short_side, wide ? short_side : long_side,
                 QImage::Format_RGB32);
  picture.fill(Qt::red);
  if (!picture.save(folder + QStringLiteral("/pkapp5m.sys"), "PNG")) return 3;
  return pk::KeyMessageChannel::Send(pk::kPrinterCaption, "123_1", -1) ==
                 pk::KeyMessageChannel::SendResult::Delivered
             ? 0
             : 1;
}
