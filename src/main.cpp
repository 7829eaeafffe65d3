#include <QApplication>
#include <QScreen>

#include "app/form1.h"
#include "platform/folders.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/program_information.h"
#include "platform/qt_translation.h"
#include "platform/termination_signals.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/qt_message_box.h"

namespace {

const pk::ProgramInformation kProgram{
    "pktovari",
    "Usage: pktovari [pkapp5]\n"
    "Opens the address window: an addressee and a sender laid out on one of fifteen postcards\n"
    "and envelopes, in vertical or horizontal writing, with a scaled preview and printing.\n"
    "\n"
    "  pkapp5       take the group the address book pkadd handed over, in batch mode\n"
    "  --help, -h   write this text and end\n"
    "  --version    write the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = pk::AnswerInformationRequest(argc, argv, kProgram)) return *answered;
  QApplication app(argc, argv);
  pk::UseJapaneseUiFont();
  pk::UseJapaneseQtTexts();

  pk::QtMessageBox messages;
  pk::SystemFolders folders;
  pk::SystemProcesses processes;
  pk::SystemFaceCatalogue faces;
  pk::QtTextShaper shaper;
  pk::SystemPrinters printers;
  pk::Services services{messages, folders, processes, faces, shaper, printers};

  pk::Form1 window(services, app.arguments());
  // However the program is ended, by its window, by the desktop session or by a signal, it
  // closes the same way: the shutdown saves once, then the program ends.
  const auto end = [&window] {
    window.Shutdown();
    QCoreApplication::quit();
  };
  pk::TerminationSignals termination({SIGTERM, SIGINT, SIGHUP});
  QObject::connect(&termination, &pk::TerminationSignals::Received, &window, end);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &pk::Form1::Shutdown);
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
