#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <filesystem>
#include <functional>

namespace pk {

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value.toUtf8());
  }
  ~ScopedEnvironment() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A runtime folder of its own under `root`, readable by its user alone and named by
// XDG_RUNTIME_DIR while it lives, so that the key messages of tests running side by side never
// meet.
struct PrivateRuntime {
  explicit PrivateRuntime(const std::filesystem::path& root)
      : runtime(QString::fromStdString((root / "run").string())),
        runtimeMade(MakeRuntime(runtime)),
        runtimeEnvironment("XDG_RUNTIME_DIR", runtime) {}

  static bool MakeRuntime(const QString& folder) {
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Runs the event loop until the condition holds or the time is up.
  static bool WaitUntil(const std::function<bool()>& condition, int ms = 15000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return true;
  }

  QString runtime;
  bool runtimeMade;
  ScopedEnvironment runtimeEnvironment;
};

}  // namespace pk
