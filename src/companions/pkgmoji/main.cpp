// pkgmoji, ♪Sumiko: makes the stamp pictures (在中, 親展, 年賀...) the address printer places
// on its papers. Started by the printer as "pkgmoji tovari FIGURE[-]".
#include <QApplication>
#include <QDir>

#include "core/data_folder.h"
#include "form_gmoji.h"
#include "platform/face_catalogue.h"
#include "platform/folders.h"
#include "platform/ui_font.h"
#include "platform/widgets/qt_message_box.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pk::UseJapaneseUiFont();
  pk::SystemFolders folders;
  // The data folder the address printer of the same program folder uses.
  const QString dataFolder =
      QString::fromStdString(pk::DataFolderFor(folders.ApplicationData().toStdString(),
                                               folders.ProgramFolder().toStdString())
                                 .string());
  pk::QtMessageBox messages;
  pk::FormGmoji form(messages, dataFolder, pk::ParseToolCall(QCoreApplication::arguments()),
                     pk::SystemFaceCatalogue().VerticalFaces());
  form.show();
  form.raise();
  form.activateWindow();
  return app.exec() == 0 && form.result() == QDialog::Accepted ? 0 : 1;
}
