#pragma once

#include <filesystem>

namespace pk {

// A lock on the address book that every running copy holds shared for as long as it runs; the
// system lets it go however the process ends. Only a copy that finds no other may finish or take
// back an import another cut off, or remove temporaries: a running copy may be writing them.
class BookLock {
 public:
  // The lock is taken on `file`, made empty when missing and never opened through a link; a file
  // that cannot be opened counts as held by another copy.
  explicit BookLock(std::filesystem::path file) : file_(std::move(file)) {}
  ~BookLock();
  BookLock(const BookLock&) = delete;
  BookLock& operator=(const BookLock&) = delete;

  // True when no other copy held the lock: it is then exclusive until Share(), so that no copy
  // starts an import meanwhile. False with the lock shared.
  bool TakeAlone();
  // Holds the lock shared, waiting for a copy that holds it exclusively.
  void Share();

 private:
  bool Open();

  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace pk
