#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "companions/companion_world.h"

namespace pk {

// A virtual X display of the test's own, for a program the test drives as a user does, with
// xdotool's key presses; ended with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
    // Xvfb picks a free display itself and writes its number where it is told to.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(10000)) number += server_.readAll();
    if (!number.trimmed().isEmpty()) name_ = u':' + QString::fromLatin1(number.trimmed());
  }
  ~VirtualDisplay() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when no display could be started.
  const QString& name() const { return name_; }

  // Runs xdotool on this display while the caller's event loop goes on; its output, trimmed.
  QString Xdotool(const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    CompanionWorld::WaitUntil([&] { return tool.state() == QProcess::NotRunning; }, 20000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
  }

 private:
  QProcess server_;
  QString name_;
};

}  // namespace pk
