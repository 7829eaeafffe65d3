#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/card/data_folder.h"
#include "platform/folders.h"

namespace pk {

// The data folder a companion shares with the address printer: the user's application data
// followed by the name of the folder both programs stand in.
inline QString SharedDataFolder() {
  SystemFolders folders;
  return QString::fromStdString(
      DataFolderFor(folders.ApplicationData().toStdString(), folders.ProgramFolder().toStdString())
          .string());
}

inline const QString kPrinterCaption = QStringLiteral("♪Tovari[Pelkora♪アプリ]");

}  // namespace pk
