#include "platform/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace pk {

QString OwnSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Pelkora/pktovari.conf");
}

QString CacheFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/pktovari");
}

QString PostalPackageFolder() {
  const QString named = qEnvironmentVariable("PKTOVARI_SKK_FOLDER");
  return named.isEmpty() ? QStringLiteral("/usr/share/skk") : named;
}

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
