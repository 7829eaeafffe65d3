#include <QApplication>
#include <QScreen>

#include "app/form1.h"
#include "platform/face_catalogue.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/processes.h"
#include "platform/qt_text_shaper.h"
#include "platform/ui_font.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pk::UseJapaneseUiFont();

  pk::QtMessageBox messages;
  pk::SystemFolders folders;
  pk::SystemProcesses processes;
  pk::SystemFaceCatalogue faces;
  pk::QtTextShaper shaper;
  pk::Services services{messages, folders, processes, faces, shaper};

  pk::Form1 window(services, app.arguments());
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
