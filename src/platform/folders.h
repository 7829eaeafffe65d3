#pragma once

#include <QString>

namespace pk {

// Where the program's files are. Paths carry "/" separators and no trailing one, except the
// drive root, which ends with one as a drive root does.
class Folders {
 public:
  virtual ~Folders() = default;
  // The per-user application data location (the XDG data home on Linux).
  virtual QString ApplicationData() = 0;
  // The folder of the program's own executable.
  virtual QString ProgramFolder() = 0;
  // Where the marker files pkpath.txt and "newpage.*" stand, and the address book's folder when
  // pkpath.txt names none: the per-user data root that holds the data folder. It takes the place
  // of the program's drive root, which every user could write as no one but root can write "/".
  virtual QString DriveRoot() = 0;
};

class SystemFolders : public Folders {
 public:
  QString ApplicationData() override;
  QString ProgramFolder() override;
  QString DriveRoot() override;
};

}  // namespace pk
