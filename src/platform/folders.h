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

// The program's own settings, ~/.config/Pelkora/pktovari.conf: what tovari.ini, whose lines are
// fixed, has no place for.
QString OwnSettingsFile();

// The program's cache folder, ~/.cache/pktovari: what a start would otherwise build again.
QString CacheFolder();

// Where Debian's skkdic-extra puts Japan Post's postal-code list; PKTOVARI_SKK_FOLDER may name
// another folder for a system that keeps it elsewhere.
QString PostalPackageFolder();

class SystemFolders : public Folders {
 public:
  QString ApplicationData() override;
  QString ProgramFolder() override;
  QString DriveRoot() override;
};

}  // namespace pk
