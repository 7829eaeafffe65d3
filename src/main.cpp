#include <QApplication>
#include <QScreen>

#include "app/form1.h"
#include "platform/face_catalogue.h"
#include "platform/folders.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/qt_text_shaper.h"
#include "platform/qt_translation.h"
#include "platform/termination_signals.h"
#include "platform/ui_font.h"
#include "platform/widgets/qt_message_box.h"

int main(int argc, char** argv) {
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
