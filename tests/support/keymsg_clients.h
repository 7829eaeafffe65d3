#pragma once

#include <QProcess>
#include <memory>

#include "support/private_runtime.h"
#include "test_paths.h"

namespace pk {

// pktovari-keymsg started as a companion would send a key message; it runs on its own while
// the test's event loop goes on.
inline std::unique_ptr<QProcess> StartClient(const QString& caption, const QString& text) {
  auto client = std::make_unique<QProcess>();
  client->start(QStringLiteral(PKTOVARI_KEYMSG), {caption, text});
  client->waitForStarted();
  return client;
}

// The client's exit code once it has ended, the event loop running meanwhile; -1 when it did
// not end by itself.
inline int ExitCodeOf(QProcess& client) {
  PrivateRuntime::WaitUntil([&] { return client.state() == QProcess::NotRunning; });
  return client.state() == QProcess::NotRunning && client.exitStatus() == QProcess::NormalExit
             ? client.exitCode()
             : -1;
}

// Sends a key message from another process and keeps this process's event loop running
// meanwhile, so a window or channel of this process can take it.
inline int SendFromOutside(const QString& caption, const QString& text) {
  return ExitCodeOf(*StartClient(caption, text));
}

}  // namespace pk
