#pragma once

#include <QString>
#include <QStringList>

namespace pk {

// Starting other programs. A program is started with its arguments as a list, never through a
// shell, and the caller goes on without waiting.
class Processes {
 public:
  virtual ~Processes() = default;
  virtual bool Start(const QString& program, const QStringList& arguments,
                     const QString& workingFolder) = 0;
  // Opens a document or a web address in the desktop's program for it.
  virtual bool Open(const QString& address) = 0;
};

class SystemProcesses : public Processes {
 public:
  bool Start(const QString& program, const QStringList& arguments,
             const QString& workingFolder) override;
  bool Open(const QString& address) override;
};

}  // namespace pk
