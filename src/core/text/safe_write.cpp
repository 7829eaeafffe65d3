#include "core/text/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <string>
#include <utility>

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

SafeFile::SafeFile(fs::path path) : path_(std::move(path)) {
  IgnoreFileSizeSignal();
  // The old file's bits are taken from the file itself: a link in its place is no file of ours.
  struct stat old {};
  const bool replaces = ::lstat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // A file that replaces another is readable by no one else until it takes the old bits.
  fd_ = CreateTemporary(FolderOf(path_), replaces ? S_IRUSR | S_IWUSR : 0666, temporary_);
  if (fd_ >= 0 && replaces && ::fchmod(fd_, old.st_mode & 0777) != 0) failed_ = true;
}

SafeFile::~SafeFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

bool SafeFile::Write(std::string_view bytes) {
  failed_ = failed_ || fd_ < 0 || !WriteAll(fd_, bytes);
  return !failed_;
}

bool SafeFile::Commit() {
  if (fd_ < 0) return false;
  const bool written = !failed_ && ::fsync(fd_) == 0;
  const bool closed = ::close(std::exchange(fd_, -1)) == 0;
  if (!written || !closed || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
    ::unlink(temporary_.c_str());
    return false;
  }
  SyncFolder(FolderOf(path_));
  return true;
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
  SafeFile file(path);
  return file.Write(bytes) && file.Commit();
}

bool WriteNewFilesSafely(const fs::path& folder,
                         const std::vector<std::pair<fs::path, std::string>>& files) {
  IgnoreFileSizeSignal();
  std::vector<fs::path> temporaries, named;
  const auto fail = [&] {
    for (const fs::path& path : temporaries) ::unlink(path.c_str());
    for (const fs::path& path : named) ::unlink(path.c_str());
    return false;
  };
  for (const auto& [name, bytes] : files) {
    struct stat taken {};
    if (::lstat((folder / name).c_str(), &taken) == 0) return fail();
    fs::path temporary;
    const int fd = CreateTemporary(folder, 0666, temporary);
    if (fd < 0) return fail();
    temporaries.push_back(temporary);
    const bool written = WriteAll(fd, bytes);
    if (::close(fd) != 0 || !written) return fail();
  }
  // One flush of the file system instead of one a file: a thousand fsyncs take minutes on a
  // slow disk.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return fail();
#ifdef __linux__
  const bool flushed = ::syncfs(folderFd) == 0;
#else
  bool flushed = true;
  for (const fs::path& path : temporaries) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    flushed = fd >= 0 && ::fsync(fd) == 0 && flushed;
    if (fd >= 0) ::close(fd);
  }
#endif
  ::close(folderFd);
  if (!flushed) return fail();
  for (size_t i = 0; i < files.size(); ++i) {
    const fs::path target = folder / files[i].first;
    struct stat taken {};
    if (::lstat(target.c_str(), &taken) == 0 ||
        ::rename(temporaries[i].c_str(), target.c_str()) != 0)
      return fail();
    named.push_back(target);
  }
  SyncFolder(folder);
  return true;
}

bool NameFitsFolder(const fs::path& path) {
  const long limit = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  return path.filename().native().size() <= static_cast<size_t>(limit > 0 ? limit : 255);
}

}  // namespace pk
