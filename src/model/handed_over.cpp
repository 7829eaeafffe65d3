/*
 * Reads what the address book left in the data folder, then adds the group folder, its record
 * files and, for batch source 2, the name list. The same file checks the version marker and finds
 * the address book folder from a marker file at the drive root.
 */
#include "model/handed_over.h"

#include <QFileInfo>

#include "core/card/file_bounds.h"
#include "core/text/text.h"
#include "core/text/version.h"
#include "model/bounded_read.h"
#include "model/qt_text.h"

namespace pk {
std::optional<HandedOver> ReadHandedOver(const QString& dataFolder,
                                         const QString& addressBookFolder) {
  const std::filesystem::path data = ToPath(dataFolder);
  const auto hand_over = ReadHandOver(data);
  // Nothing handed over gives nullopt and no lists.
  if (!hand_over) return std::nullopt;
  HandedOver handed;
  handed.BatchSource = hand_over->BatchSource;
  handed.FileGPath =
      QString::fromStdString(GroupFolder(ToPath(addressBookFolder), hand_over->group).string());
  for (const Text& name : ListGroupFiles(ToPath(handed.FileGPath))) handed.FileG << ToQString(name);
  handed.record = hand_over->record;
  if (handed.BatchSource == 2 && !handed.FileG.isEmpty()) {
    // Read only for batch source 2 with group files, and given their count.
    for (const Text& name : ReadNameList(data, static_cast<size_t>(handed.FileG.size())))
      handed.ListNarabi << ToQString(name);
  }
  return handed;
}

bool AddressBookVersionMatches(const QString& dataFolder) {
  std::error_code error;
  // With the error_code overload an error counts as missing instead of throwing.
  return std::filesystem::exists(VersionMarker(ToPath(dataFolder)), error);
}

QString AddressBookVersionMessage() {
  return QStringLiteral(
             "♪Kasaneのバージョンが違います\r\n♪Kasane Ver%1 をインストールする必要が"
             "あります\r\nPelkora♪ホームページへアクセスしますか？")
      .arg(MajorVersion);
}

QString AddressBookFolderAt(const QString& driveRoot, MessageBox& messages) {
  const LineFile marker =
      ReadWithinBounds(messages, driveRoot + QStringLiteral("pkpath.txt"), kAddressBookPathBounds);
  if (marker.lines.empty()) return driveRoot;
  const QString named = ToQString(marker.lines.front());
  // An empty first line or a path that is not a folder falls back to the drive root.
  if (named.isEmpty() || !QFileInfo(named).isDir()) return driveRoot;
  // Ends in a slash either way, so file names can be appended.
  return named.endsWith(u'/') ? named : named + u'/';
}

}  // namespace pk
