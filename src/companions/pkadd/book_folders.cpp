#include "companions/pkadd/book_folders.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "core/book/address_book.h"
#include "core/card/data_folder.h"
#include "core/text/line_file.h"
#include "platform/folders.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

QString FromPath(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// The folder pkpath.txt names, when it names one that exists.
std::optional<QString> NamedFolder(const QString& marker) {
  const auto lines = ReadLines(marker.toStdString(), 1);
  if (!lines || lines->empty()) return std::nullopt;
  const QString named = QString::fromStdU32String(lines->front());
  if (named.isEmpty() || !QFileInfo(named).isDir()) return std::nullopt;
  return named.endsWith(u'/') ? named : named + u'/';
}

}  // namespace

std::optional<BookFolders> PrepareBookFolders(Folders& folders) {
  BookFolders book;
  book.dataFolder = FromPath(DataFolderFor(folders.ApplicationData().toStdString(),
                                           folders.ProgramFolder().toStdString()));
  if (!QDir().mkpath(book.dataFolder)) return std::nullopt;

  const QString marker = folders.DriveRoot() + QStringLiteral("pkpath.txt");
  if (const auto named = NamedFolder(marker)) {
    book.addressBookFolder = *named;
  } else {
    book.addressBookFolder = book.dataFolder + QStringLiteral("/Kasane/");
    if (!QDir().mkpath(book.addressBookFolder) ||
        !WriteLines(marker.toStdString(), {book.addressBookFolder.toStdU32String()}))
      return std::nullopt;
  }

  const fs::path root = book.addressBookFolder.toStdString();
  for (const fs::path& folder :
       {root / "Add_Data", SenderFolder(root, true), SenderFolder(root, false)})
    if (!QDir().mkpath(FromPath(folder))) return std::nullopt;
  const fs::path version = VersionMarker(book.dataFolder.toStdString());
  std::error_code error;
  if (!fs::exists(version, error) && !WriteLines(version, {})) return std::nullopt;
  return book;
}

}  // namespace pk
