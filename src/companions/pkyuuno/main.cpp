// pkyuuno, ♪Kazeyomi: the postal-code search that the address printer starts beside itself,
// "pkyuuno CAPTION[>>>CODE]", and that hands the chosen address back to the window CAPTION.
#include <QApplication>
#include <QDir>

#include "caller.h"
#include "command_line_lookup.h"
#include "core/card/data_folder.h"
#include "platform/folders.h"
#include "platform/program_information.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/qt_message_box.h"
#include "search_window.h"

namespace {

const pk::ProgramInformation kProgram{
    "pkyuuno",
    "Usage: pkyuuno [CAPTION[>>>CODE]]\n"
    "       pkyuuno --lookup TEXT\n"
    "Opens the postal-code search ♪Kazeyomi and hands the chosen code and address to the\n"
    "window CAPTION, starting from CODE when given.\n"
    "\n"
    "  --lookup TEXT  write each code and address that TEXT matches, one a line, and end\n"
    "                 (exit code 0 with matches, 1 without, 2 when no list is installed)\n"
    "  --help, -h     write this text and end\n"
    "  --version      write the version and end\n"};

QString DataFolder() {
  pk::SystemFolders folders;
  return QString::fromStdString(pk::DataFolderFor(folders.ApplicationData().toStdString(),
                                                  folders.ProgramFolder().toStdString())
                                    .string());
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = pk::AnswerInformationRequest(argc, argv, kProgram)) return *answered;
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
