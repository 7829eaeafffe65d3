#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

namespace pk {

QString SystemFolders::ApplicationData() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemFolders::ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString SystemFolders::DriveRoot(const QString& path) {
  QString root = QStorageInfo(path).rootPath();
  if (root.isEmpty()) root = QDir::rootPath();
  return root.endsWith(u'/') ? root : root + u'/';
}

}  // namespace pk
