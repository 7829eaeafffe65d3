// The postal-code search over the whole list of skkdic-extra: the start to the first result for
// a code, the whole list read and indexed, and a keystroke of an address search, beside the
// list file read alone.

#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>

#include "bench_world.h"
#include "core/postal/postal_index.h"
#include "core/postal/postal_store.h"
#include "result_model.h"
#include "search_window.h"

namespace {

const QString kPackage = QStringLiteral("/usr/share/skk");
const pk::PostalSources kSources = pk::PostalSourcesFor("/nonexistent", kPackage.toStdString());

bool HaveList(benchmark::State& state) {
  if (pk::ReadPostalList(kSources.packageTowns).state == pk::BoundedFileState::Read) return true;
  state.SkipWithError("skkdic-extra is not installed");
  return false;
}

// Baseline: the town list's file read into memory, nothing more.
void BM_ReadListFile(benchmark::State& state) {
  if (!HaveList(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(pk::ReadPostalList(kSources.packageTowns));
}

// The search window built as the window starts it, with a code, until that code's towns are
// listed. The whole list goes on being read on its thread; that wait is not counted.
void BM_FirstResultForCode(benchmark::State& state) {
  if (!HaveList(state)) return;
  pk::bench::AnswerYes messages;
  QTemporaryDir data;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto window = std::make_unique<pk::SearchWindow>(
        messages, data.path(), kPackage,
        pk::Caller{QStringLiteral("bench"), QStringLiteral("452-0961")});
    const auto shown = std::chrono::steady_clock::now();
    if (window->results->model()->rowCount() != 66)
      state.SkipWithError("the code's towns were not listed");
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    window.reset();
  }
}

// What the loading thread does: both lists read and indexed.
void BM_ReadAndIndexWholeList(benchmark::State& state) {
  if (!HaveList(state)) return;
  for (auto _ : state) {
    pk::PostalData data = pk::LoadPostalData(kSources);
    pk::PostalIndex index(std::move(data.entries));
    benchmark::DoNotOptimize(index.entries().data());
  }
}

// One keystroke in the search field of an address search over the whole list: the search and
// the list of results shown anew. "町" finds the most entries of any one character.
void BM_AddressKeystroke(benchmark::State& state) {
  if (!HaveList(state)) return;
  static const QString kTyped[] = {QStringLiteral("町"), QStringLiteral("金沢市広坂"),
                                   QStringLiteral("札幌市中央区大通西")};
  pk::bench::AnswerYes messages;
  QTemporaryDir data;
  pk::SearchWindow window(messages, data.path(), kPackage, {});
  while (!window.Loaded()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  const QString& typed = kTyped[state.range(0)];
  for (auto _ : state) {
    // The text less its last character stands in the field; the keystroke adds that character.
    state.PauseTiming();
    window.search->setText(typed.chopped(1));
    state.ResumeTiming();
    window.search->setText(typed);
  }
  state.counters["results"] = window.results->model()->rowCount();
}

}  // namespace

BENCHMARK(BM_ReadListFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstResultForCode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndIndexWholeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return pk::bench::RunBenchmarks(argc, argv);
}
