// ♪Kasane, the address book: keeps addresses in groups and hands them to the address printer.
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <csignal>

#include "companions/pkadd/book_folders.h"
#include "companions/pkadd/kasane_window.h"
#include "companions/pkadd/season.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/program_information.h"
#include "platform/qt_translation.h"
#include "platform/termination_signals.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/qt_message_box.h"

namespace {

const pk::ProgramInformation kProgram{
    "pkadd",
    "Usage: pkadd [pkapp5]\n"
    "Opens the address book ♪Kasane: addresses in groups, ticked and handed to pktovari to\n"
    "print.\n"
    "\n"
    "  pkapp5       started by pktovari to take the addressee it saved (add5r.sys)\n"
    "  --help, -h   write this text and end\n"
    "  --version    write the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = pk::AnswerInformationRequest(argc, argv, kProgram)) return *answered;
  QApplication app(argc, argv);
  app.setApplicationDisplayName(pk::KasaneWindow::kCaption);
  pk::UseJapaneseUiFont();
  // The file dialogs of the import and export speak Japanese with the rest.
  pk::UseJapaneseQtTexts();
  pk::QtMessageBox messages;
  pk::SystemFolders folders;
  pk::SystemProcesses processes;
  const bool fromWindow = app.arguments().size() == 2 && app.arguments().at(1) == "pkapp5";

  const auto book = pk::PrepareBookFolders(folders);
  if (!book) {
    messages.Show({QStringLiteral("♪Kasane のデータフォルダを作れませんでした"),
                   pk::KasaneWindow::kCaption, pk::MessageIcon::Critical});
    return 1;
  }
  pk::KasaneWindow window({messages, folders, processes}, *book,
                          pk::SeasonYear(QDate::currentDate()));
  if (!window.ListenForKeys()) {
    // The copy that runs already takes the window's messages.
    if (!fromWindow)
      messages.Show({QStringLiteral("♪Kasane は既に起動しています"), pk::KasaneWindow::kCaption,
                     pk::MessageIcon::Information});
    return 0;
  }
  // Ended by the desktop session or a signal, the book closes as its window does, saving what was
  // typed; a save that fails keeps the window open, as it does for the close button.
  pk::TerminationSignals termination({SIGTERM, SIGINT, SIGHUP});
  QObject::connect(&termination, &pk::TerminationSignals::Received, &window, &QWidget::close);
  window.show();
  // Started by the window to take an addressee: it may have signalled before we listened.
  if (fromWindow && QFileInfo::exists(book->dataFolder + QStringLiteral("/add5r.sys")))
    window.TakeSendData();
  return app.exec();
}
