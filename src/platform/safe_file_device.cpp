#include "platform/safe_file_device.h"

#include <cerrno>
#include <cstring>

namespace pk {
namespace {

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
    error_ = errorString();
}

// The buffer goes to the temporary file while its descriptor is still open; an uncommitted file
// is then removed with it.
SafeFileDevice::~SafeFileDevice() {
  close();
}

qint64 SafeFileDevice::writeData(const char* data, qint64 size) {
  const qint64 written = QFile::writeData(data, size);
  if (written != size) {
    failed_ = true;
    error_ = errorString();
  }
  return written;
}

bool SafeFileDevice::Commit() {
  if (!isOpen()) return false;
  if (!flush()) {
    failed_ = true;
    error_ = errorString();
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
