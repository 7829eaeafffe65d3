#include "core/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

// Names already taken by someone else's file (or link) are skipped; this many tries, each with a
// fresh random name, only run out when something fills the folder on purpose.
constexpr int kNameAttempts = 100;

void IgnoreFileSizeSignal() {
  static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A hidden name of fixed length, so that the longest name the folder takes can still be saved.
fs::path TemporaryName(const fs::path& folder) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string name = ".pk-";
  for (int k = 0; k < 16; ++k) name += kLetters[pick(random)];
  return folder / (name + ".tmp");
}

// Creates the temporary file; O_EXCL refuses any name that exists, a planted link included.
int CreateTemporary(const fs::path& folder, mode_t mode, fs::path& created) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    created = TemporaryName(folder);
    const int fd =
        ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename reaches the disk only with its folder; a folder that cannot be synced (some file
// systems refuse) still holds the whole new file.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
  IgnoreFileSizeSignal();
  const fs::path folder = FolderOf(path);
  struct stat old {};
  const bool replaces = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // A file that replaces another is readable by no one else until it takes the old bits.
  fs::path temporary;
  const int fd = CreateTemporary(folder, replaces ? S_IRUSR | S_IWUSR : 0666, temporary);
  if (fd < 0) return false;
  bool written = (!replaces || ::fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, bytes) &&
                 ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool NameFitsFolder(const fs::path& path) {
  const long limit = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  return path.filename().native().size() <= static_cast<size_t>(limit > 0 ? limit : 255);
}

}  // namespace pk
