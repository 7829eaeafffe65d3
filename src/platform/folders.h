#pragma once

#include <QString>

namespace pk {

// Where the program's files are. Paths carry "/" separators and no trailing one unless a Part
// says so (a drive root does).
class Folders {
 public:
  virtual ~Folders() = default;
  // The per-user application data location (the XDG data home on Linux).
  virtual QString ApplicationData() = 0;
  // The folder of the program's own executable.
  virtual QString ProgramFolder() = 0;
  // The root of the file system that holds `path`, with a trailing separator: the mount point,
  // which is what a drive root is to a Windows path.
  virtual QString DriveRoot(const QString& path) = 0;
};

class SystemFolders : public Folders {
 public:
  QString ApplicationData() override;
  QString ProgramFolder() override;
  QString DriveRoot(const QString& path) override;
};

}  // namespace pk
