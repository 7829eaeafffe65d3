#include "platform/safe_file_device.h"

#include <cerrno>
#include <cstring>

namespace pk {
namespace {

// Qt names a failed write "Unknown error"; the system's own word says what it was.
QString SystemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

SafeFileDevice::SafeFileDevice(const QString& path) : file_(path.toStdString()) {
  if (file_.Descriptor() < 0) {
    error_ = SystemError();
    return;
  }
  if (!open(file_.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
    error_ = SystemError();
}

// The buffer goes to the temporary file while its descriptor is still open; an uncommitted file
// is then removed with it.
SafeFileDevice::~SafeFileDevice() {
  close();
}

qint64 SafeFileDevice::writeData(const char* data, qint64 size) {
  const qint64 written = QFile::writeData(data, size);
  if (written != size && !failed_) {
    failed_ = true;
    error_ = SystemError();
  }
  return written;
}

bool SafeFileDevice::Commit() {
  if (!isOpen()) return false;
  if (!flush() && !failed_) {
    failed_ = true;
    error_ = SystemError();
  }
  close();
  if (failed_) return false;
  if (!file_.Commit()) {
    error_ = SystemError();
    return false;
  }
  return true;
}

}  // namespace pk
