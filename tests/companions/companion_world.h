#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "link/companions.h"
#include "support/scripted_services.h"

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

// A test world whose window starts real processes and whose key messages travel through a
// runtime folder of its own, so that tests running side by side never meet. The companions
// started from it find the same data folder as the window.
struct CompanionWorld : TestWorld {
  CompanionWorld()
      : runtime(QString::fromStdString((temp.path() / "run").string())),
        runtimeMade(MakeRuntime(runtime)),
        runtimeEnvironment("XDG_RUNTIME_DIR", runtime),
        dataEnvironment("XDG_DATA_HOME", folders.applicationData),
        systemServices{messages, folders, system, faces, shaper, printers} {}

  static bool MakeRuntime(const QString& folder) {
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The window as the program starts it, starting companions for real.
  std::unique_ptr<Form1> StartWindow() {
    return std::make_unique<Form1>(systemServices, QStringList{QStringLiteral("pktovari")});
  }

  // Puts a built stand-in into the program folder under the companion's name.
  void Install(Companion companion, const char* built) const {
    const QString target = folders.programFolder + u'/' + CompanionExecutable(companion);
    QFile::remove(target);
    QFile::copy(QString::fromUtf8(built), target);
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
  ScopedEnvironment dataEnvironment;
  SystemProcesses system;
  Services systemServices;
};

}  // namespace pk
