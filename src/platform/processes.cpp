#include "platform/processes.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace pk {

bool SystemProcesses::Start(const QString& program, const QStringList& arguments,
                            const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool SystemProcesses::Open(const QString& address) {
  return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace pk
