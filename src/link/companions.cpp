#include "link/companions.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QUrl>

#include "core/text/version.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/processes.h"
#include "platform/window_captions.h"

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

CompanionPrograms::CompanionPrograms(MessageBox& messages, Processes& processes,
                                     const QString& programFolder)
    : messages_(messages), processes_(processes), programFolder_(programFolder) {}

QString CompanionPrograms::ExecutablePath(Companion companion) const {
  return QDir(programFolder_).filePath(CompanionExecutable(companion));
}

void CompanionPrograms::ChangeToProgramFolder() const {
  QDir::setCurrent(programFolder_);
}

bool CompanionPrograms::CompanionInstalled(Companion companion) {
  ChangeToProgramFolder();
  if (QFileInfo(ExecutablePath(companion)).isFile()) return true;
  const MessageAnswer answer =
      messages_.Show({CompanionMissingMessage(companion), QStringLiteral("[Pelkora♪アプリ]"),
                      MessageIcon::Exclamation, MessageButtons::YesNo});
  if (answer == MessageAnswer::Yes) OpenHomePage();
  return false;
}

bool CompanionPrograms::StartCompanion(Companion companion, const QStringList& arguments) {
  if (!CompanionInstalled(companion)) return false;
  return processes_.Start(ExecutablePath(companion), arguments, programFolder_);
}

QString HomePageAddress(const QString& programFolder) {
  const QSettings settings(OwnSettingsFile(), QSettings::IniFormat);
  QString configured = settings.value(QStringLiteral("HomePage")).toString();
  if (!configured.isEmpty()) return configured;
  // Without a home page of its own, the installed manual tells where the companions come from.
  QUrl manual = QUrl::fromLocalFile(QDir(programFolder).filePath(QStringLiteral("pktovari.htm")));
  manual.setFragment(QStringLiteral("companions"));
  return manual.toString(QUrl::FullyEncoded);
}

void CompanionPrograms::OpenHomePage() {
  OpenDocument(HomePageAddress(programFolder_));
}

void CompanionPrograms::OpenDocument(const QString& address) {
  processes_.Open(address, [self = QPointer<CompanionPrograms>(this), address] {
    if (self.isNull()) return;
    self->messages_.Show({QStringLiteral("次のページを開けませんでした。\r\n%1\r\n"
                                         "ページを開くプログラム（ブラウザー）を確かめて下さい。")
                              .arg(address),
                          WindowCaption(), MessageIcon::Exclamation, MessageButtons::Ok});
  });
}

}  // namespace pk
