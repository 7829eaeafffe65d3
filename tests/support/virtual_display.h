#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pk {

// A virtual X display (Xvfb) of its own for as long as it lives, on which real window
// programs run and xdotool acts as the user does.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    // Xvfb picks a free display and writes its number on the descriptor given.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("2200x1000x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (server_.waitForReadyRead(15000))
      name_ = u':' + QString::fromLatin1(server_.readLine().trimmed());
  }
  ~VirtualDisplay() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return name_.size() > 1; }

  // The environment of this process with the display, for a Qt program to show its windows.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
  }

  // Runs xdotool on this display and gives the lines it printed.
  QStringList Xdotool(const QStringList& arguments) const {
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(15000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  QProcess server_;
  QString name_;
};

}  // namespace pk
