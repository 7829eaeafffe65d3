#include "link/companions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/form1.h"
#include "core/version.h"
#include "platform/message_box.h"
#include "platform/processes.h"

namespace pk {
QString CompanionExecutable(Companion companion) {
  QString name;
  switch (companion) {
    case Companion::Kasane:
      name = QStringLiteral("pkadd");
      break;
    case Companion::Kazeyomi:
      name = QStringLiteral("pkyuuno");
      break;
    case Companion::Sumiko:
      name = QStringLiteral("pkgmoji");
      break;
  }
#ifdef Q_OS_WIN
  name += QStringLiteral(".exe");
#endif
  return name;
}

QString CompanionMissingMessage(Companion companion) {
  QString first;
  QString second = QStringLiteral("Pelkora♪ホームページからダウンロードしていただけます");
  switch (companion) {
    case Companion::Kasane:
      first = QStringLiteral("♪KasaneVer%1 がインストールされていません");
      second = QStringLiteral("♪Kasaneは") + second;
      break;
    case Companion::Kazeyomi:
      first = QStringLiteral("♪KazeyomiVer%1 がインストールされていません");
      break;
    case Companion::Sumiko:
      first = QStringLiteral("♪Sumiko Ver%1 がインストールされていません");
      break;
  }
  return first.arg(MajorVersion) + QStringLiteral("\r\n") + second + QStringLiteral("\r\n") +
         QStringLiteral("Pelkora♪ホームページへアクセスしますか？");
}

void ChangeToProgramFolder(Form1& form) {
  QDir::setCurrent(form.ProgramFolder);
}

bool StartCompanion(Form1& form, Companion companion, const QStringList& arguments) {
  ChangeToProgramFolder(form);
  const QString program = QDir(form.ProgramFolder).filePath(CompanionExecutable(companion));
  if (QFileInfo(program).isFile())
    return form.services().processes.Start(program, arguments, form.ProgramFolder);
  const MessageAnswer answer = form.services().messages.Show(
      {CompanionMissingMessage(companion), QStringLiteral("[Pelkora♪アプリ]"),
       MessageIcon::Exclamation, MessageButtons::YesNo});
  if (answer == MessageAnswer::Yes) OpenHomePage(form);
  return false;
}

QString HomePageAddress() {
  return QSettings(QStringLiteral("Pelkora"), QStringLiteral("pktovari"))
      .value(QStringLiteral("HomePage"), QStringLiteral("https://pelkora.example/"))
      .toString();
}

void OpenHomePage(Form1& form) {
  form.services().processes.Open(HomePageAddress());
}

}  // namespace pk
