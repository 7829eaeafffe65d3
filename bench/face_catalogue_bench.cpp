// The faces a start offers: the Qt catalogue as the window and the renderer ask it today,
// making its list by opening every Japanese face or reading back the kept list, beside the
// fontconfig catalogue, which needs no QGuiApplication. Run alone
// (--benchmark_filter=Fontconfig), the fontconfig catalogue's process makes none. Each is timed
// again and again in one process, after its first call made fontconfig's or Qt's list of faces.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <type_traits>

#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/fontconfig_face_catalogue.h"

namespace {

// Made at the first Qt benchmark and never ended: Qt's font database lives as long as it.
void NeedGui() {
  static int argc = 1;
  static char name[] = "face_catalogue_bench";
  static char* argv[] = {name, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

// A start with the list kept from an earlier one: the families' files listed and their digest
// checked.
template <typename Catalogue>
void BM_VerticalFacesKept(benchmark::State& state) {
  if constexpr (std::is_same_v<Catalogue, pk::SystemFaceCatalogue>) NeedGui();
  QTemporaryDir cache;
  const QString kept = cache.filePath(QStringLiteral("vertical-faces"));
  Catalogue(kept).VerticalFaces();
  for (auto _ : state) benchmark::DoNotOptimize(Catalogue(kept).VerticalFaces());
}

// A start without a kept list (a first one, or one after the faces changed): every Japanese face
// looked into. The list is kept under a file, where it can never be written.
template <typename Catalogue>
void BM_VerticalFacesMade(benchmark::State& state) {
  if constexpr (std::is_same_v<Catalogue, pk::SystemFaceCatalogue>) NeedGui();
  const QString nowhere = QStringLiteral("/dev/null/vertical-faces");
  for (auto _ : state) benchmark::DoNotOptimize(Catalogue(nowhere).VerticalFaces());
}

BENCHMARK_TEMPLATE(BM_VerticalFacesKept, pk::FontconfigFaceCatalogue)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VerticalFacesMade, pk::FontconfigFaceCatalogue)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VerticalFacesKept, pk::SystemFaceCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VerticalFacesMade, pk::SystemFaceCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
