// pkyuuno, ♪Kazeyomi: the postal-code search that the address printer starts beside itself,
// "pkyuuno CAPTION[>>>CODE]", and that hands the chosen address back to the window CAPTION.
#include <QApplication>
#include <QDir>

#include "caller.h"
#include "command_line_lookup.h"
#include "core/data_folder.h"
#include "platform/folders.h"
#include "platform/ui_font.h"
#include "platform/widgets/qt_message_box.h"
#include "search_window.h"

namespace {

QString DataFolder() {
  pk::SystemFolders folders;
  return QString::fromStdString(pk::DataFolderFor(folders.ApplicationData().toStdString(),
                                                  folders.ProgramFolder().toStdString())
                                    .string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--lookup") {
    QCoreApplication app(argc, argv);
    return pk::LookUpOnCommandLine(DataFolder(), pk::PostalPackageFolder(),
                                   QString::fromLocal8Bit(argv[2]));
  }
  QApplication app(argc, argv);
  pk::UseJapaneseUiFont();

  pk::QtMessageBox messages;
  const QString dataFolder = DataFolder();
  pk::SearchWindow window(messages, dataFolder, pk::PostalPackageFolder(),
                          pk::CallerOf(QCoreApplication::arguments()));
  // The window is hidden while the result goes over, so closing it would not end the program.
  QObject::connect(&window, &pk::SearchWindow::HandedOver, &app, &QCoreApplication::quit);
  window.show();
  window.raise();
  window.activateWindow();
  return app.exec();
}
