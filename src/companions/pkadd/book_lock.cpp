#include "companions/pkadd/book_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pk {

BookLock::~BookLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool BookLock::Open() {
  if (fd_ < 0) fd_ = ::open(file_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  return fd_ >= 0;
}

bool BookLock::TakeAlone() {
  if (!Open()) return false;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  // A failed conversion may have dropped the shared lock held before.
  Share();
  return false;
}

void BookLock::Share() {
  if (!Open()) return;
  while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
  }
}

}  // namespace pk
