// What every benchmark program of the window needs: services that answer without a screen or
// other programs, and a main that brings up Qt offscreen over a fresh data folder.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/typesetting/ui_font.h"

namespace pk::bench {

class AnswerYes : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override {
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
  }
};

class NoProcesses : public Processes {
 public:
  bool Start(const QString&, const QStringList&, const QString&) override { return false; }
  void Open(const QString&, std::function<void()> failed) override { failed(); }
};

struct BenchServices {
  AnswerYes messages;
  SystemFolders folders;
  NoProcesses processes;
  SystemFaceCatalogue faces;
  QtTextShaper shaper;
  SystemPrinters printers;
  Services services{messages, folders, processes, faces, shaper, printers};
};

// Ends what the benchmarks built and shared, while the application still runs: a window must
// not outlive it.
inline std::vector<std::function<void()>>& AtEnd() {
  static std::vector<std::function<void()>> ends;
  return ends;
}

// The world the benchmarks of a program share, built on first use.
template <typename World>
World& Shared() {
  static World* const world = [] {
    auto* built = new World();
    AtEnd().push_back([built] { delete built; });
    return built;
  }();
  return *world;
}

inline int RunBenchmarks(int argc, char** argv) {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseJapaneseUiFont();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& end : AtEnd()) end();
  return 0;
}

}  // namespace pk::bench
