#include "platform/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace pk {

QString SystemFolders::ApplicationData() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemFolders::ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString SystemFolders::DriveRoot() {
  const QString root = ApplicationData();
  return root.endsWith(u'/') ? root : root + u'/';
}

}  // namespace pk
