#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/book/address_book.h"

namespace pk {

class MessageBox;

// A folder or file of the window's text as the file system names it.
inline std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// What the address book handed over, with the lists it names read.
struct HandedOver {
  std::uint8_t BatchSource = 0;
  QString FileGPath;       // the group's folder
  QStringList FileG;       // its record files, in the group list's order
  QStringList ListNarabi;  // the address book's order of them, for batch source 2
  AddressRecord record;    // the address to show
};

// Nothing when the address book handed nothing over.
std::optional<HandedOver> ReadHandedOver(const QString& dataFolder,
                                         const QString& addressBookFolder);

// Whether the address book of this version is installed, and what is said when it is not.
bool AddressBookVersionMatches(const QString& dataFolder);
QString AddressBookVersionMessage();

// The address book's folder: named by a marker file at the drive root, or that root.
QString AddressBookFolderAt(const QString& driveRoot, MessageBox& messages);

}  // namespace pk
