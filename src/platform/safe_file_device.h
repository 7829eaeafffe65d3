#pragma once

#include <QFile>
#include <QString>

#include "core/text/safe_write.h"

namespace pk {

// The safe writer's file as a Qt device, for a document that Qt writes piece by piece: the
// pieces go to the temporary file, and the file takes its name with Commit() only when every
// piece went through. Qt forgets a failed write at the next one; this device does not.
class SafeFileDevice : public QFile {
 public:
  explicit SafeFileDevice(const QString& path);
  ~SafeFileDevice() override;

  // Names the file; false, with Error() saying why and the old file whole, when any write or
  // step failed.
  bool Commit();
  // Why the file could not be made or named; empty while nothing failed.
  QString Error() const { return error_; }
  // Whether a write failed on the way, as on a full disk.
  bool WriteFailed() const { return failed_; }

 protected:
  qint64 writeData(const char* data, qint64 size) override;

 private:
  SafeFile file_;
  bool failed_ = false;
  QString error_;
};

}  // namespace pk
