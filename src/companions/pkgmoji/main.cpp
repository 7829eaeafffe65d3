// pkgmoji, ♪Sumiko: makes the stamp pictures (在中, 親展, 年賀...) the address printer places
// on its papers. Started by the printer as "pkgmoji tovari FIGURE[-]".
#include <QApplication>
#include <QDir>

#include "core/card/data_folder.h"
#include "form_gmoji.h"
#include "platform/folders.h"
#include "platform/program_information.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/qt_message_box.h"

namespace {

const pk::ProgramInformation kProgram{
    "pkgmoji",
    "Usage: pkgmoji [tovari FIGURE[-]]\n"
    "Opens the stamp tool ♪Sumiko, which makes the stamp pictures (在中, 親展, 年賀...) that\n"
    "pktovari places on its papers; started by pktovari with the stamp's size FIGURE.\n"
    "\n"
    "  --help, -h   write this text and end\n"
    "  --version    write the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = pk::AnswerInformationRequest(argc, argv, kProgram)) return *answered;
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
