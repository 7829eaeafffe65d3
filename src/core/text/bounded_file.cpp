#include "core/text/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace pk {

BoundedFile ReadBoundedFile(const std::filesystem::path& path, size_t maxBytes) {
  // Nothing but a regular file is opened (opening a device may do something), and the file
  // opened is looked at again, in case another took its name meanwhile.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {};
  }
  if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
    ::close(fd);
    return {BoundedFileState::OverBound, {}};
  }
  BoundedFile file{BoundedFileState::Read, {}};
  file.bytes.reserve(static_cast<size_t>(status.st_size));
  std::array<char, 64 << 10> piece;
  while (file.bytes.size() <= maxBytes) {
    const size_t wanted = std::min(piece.size(), maxBytes + 1 - file.bytes.size());
    const ssize_t got = ::read(fd, piece.data(), wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) file.state = BoundedFileState::Unreadable;
    if (got <= 0) break;
    file.bytes.append(piece.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  if (file.bytes.size() > maxBytes) return {BoundedFileState::OverBound, {}};
  if (file.state != BoundedFileState::Read) return {};
  return file;
}

}  // namespace pk
