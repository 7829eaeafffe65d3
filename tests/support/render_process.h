#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <functional>

#include "test_paths.h"

namespace pk {

// One run of pktovari-render: its exit code, its standard error and its JSON lines.
struct RenderRun {
  int exitCode = -1;
  QByteArray output;
  QList<QJsonObject> lines;
  QString errors;
};

// Runs pktovari-render offscreen (unless the test names another platform) with its data folder
// under `dataHome` and its cache folder beside it (`cache`); `inChild` runs in the child before the
// program starts (to set a resource limit, say); `configHome`, when given, holds the program's own
// settings (Pelkora/pktovari.conf).
inline RenderRun RunRender(const std::filesystem::path& dataHome, const QStringList& arguments,
                           const std::function<void()>& inChild = {},
                           const std::filesystem::path& configHome = {}) {
  QProcess process;
  if (inChild) process.setChildProcessModifier(inChild);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome.string()));
  // The faces a run keeps for later runs stay beside the data folder, out of the user's own.
  environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                     QString::fromStdString((dataHome.parent_path() / "cache").string()));
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!configHome.empty())
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString(configHome.string()));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PKTOVARI_RENDER), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  RenderRun run;
  run.exitCode = process.exitCode();
  run.errors = QString::fromUtf8(process.readAllStandardError());
  run.output = process.readAllStandardOutput();
  for (const QByteArray& line : run.output.split('\n'))
    if (!line.isEmpty()) run.lines << QJsonDocument::fromJson(line).object();
  return run;
}

}  // namespace pk
