#pragma once

#include <QFile>
#include <memory>

#include "app/form1.h"
#include "link/companions.h"
#include "support/private_runtime.h"
#include "support/scripted_services.h"

namespace pk {

// A test world whose window starts real processes and whose key messages travel through a
// runtime folder of its own, so that tests running side by side never meet. The companions
// started from it find the same data folder as the window.
struct CompanionWorld : TestWorld, PrivateRuntime {
  CompanionWorld()
      : PrivateRuntime(temp.path()),
        dataEnvironment("XDG_DATA_HOME", folders.applicationData),
        systemServices{messages, folders, system, faces, shaper, printers} {}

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

  ScopedEnvironment dataEnvironment;
  SystemProcesses system;
  Services systemServices;
};

}  // namespace pk
