#pragma once

#include <QString>
#include <optional>

namespace pk {

class Folders;

// Where the address book keeps its files: the data folder it shares with the window, and its
// own folder, which pkpath.txt at the data root names for the window.
struct BookFolders {
  QString dataFolder;
  QString addressBookFolder;  // ends with "/"
};

// Finds the address book's folders, and on the first start makes them: its folder under the
// data folder, named in pkpath.txt, with "Add_Data", the two sender folders and the version
// marker. A folder named in pkpath.txt that exists is kept. Nothing when a folder cannot be made.
std::optional<BookFolders> PrepareBookFolders(Folders& folders);

}  // namespace pk
