// A batch of 500 records printed into one PDF, beside the single print of one record, in one run.

#include <QDir>
#include <QListWidget>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "bench_world.h"
#include "core/cp932.h"
#include "platform/printer.h"
#include "print/print_choice.h"

namespace {

constexpr int kRecords = 500;

void WriteFile(const QString& path, const std::string& utf8) {
  std::ofstream(path.toStdString(), std::ios::binary)
      << pk::EncodeCp932(QString::fromStdString(utf8).toStdU32String());
}

// A data folder and an address book with a group of 500 records, handed over as the address
// book does, in a window shown as the user sees it (so the batch shows its progress).
struct Bench : pk::bench::BenchServices {
  Bench() {
    const QString book = scratch.filePath(QStringLiteral("book"));
    const QString group = book + QStringLiteral("/Add_Data/Gro1");
    form = std::make_unique<pk::Form1>(services, QStringList{QStringLiteral("bench")});
    const QString data = form->DataFolder;
    QDir().mkpath(group);
    WriteFile(data + QStringLiteral("/add28L.ini"), "");
    WriteFile(data + QStringLiteral("/add5.sys"), "1\r\n1\r\n");
    for (int i = 1; i <= kRecords; ++i) {
      const std::string n = std::to_string(i);
      WriteFile(group + QStringLiteral("/■%1").arg(i, 4, 10, QLatin1Char('0')),
                "100-" + std::to_string(1000 + i) + "\r\n東京都千代田区丸の内" + n +
                    "-2-3\r\nサンプルビル12階\r\n株式会社見本商事\r\n山田 太郎" + n +
                    "\r\n花子\r\nメモ\r\n[TextEnd]\r\n\r\n-\r\n");
    }
    form->AddressBookFolder = book + u'/';
    form->ReceiveHandOver();
    const char* sender[] = {"987-6543", "大阪府大阪市北区梅田4-5-6", "", "鈴木 一郎",
                            "",         "TEL 06-1234-5678"};
    for (int i = 0; i < 6; ++i) form->Text2[i]->setText(QString::fromUtf8(sender[i]));
    form->show();
  }
  QString Pdf() const { return scratch.filePath(QStringLiteral("run.pdf")); }

  QTemporaryDir scratch;
  std::unique_ptr<pk::Form1> form;
};

Bench& World() {
  static Bench bench;
  return bench;
}

// The whole group, one page a record, into one PDF; the rate is records per second.
void BM_BatchOf500(benchmark::State& state) {
  Bench& bench = World();
  for (auto _ : state) {
    pk::Printer printer(bench.shaper, bench.Pdf());
    if (bench.form->PrintBatchRun(printer, pk::PrintChoice{}, 1, kRecords) !=
            pk::Form1::BatchOutcome::Printed ||
        printer.PageCount() != kRecords)
      state.SkipWithError("the batch did not print every record");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// One record printed on its own, as the print command prints it: redraw, set-up, page, end.
void BM_SinglePrint(benchmark::State& state) {
  Bench& bench = World();
  bench.form->SelectBatchEntry(0);
  for (auto _ : state) {
    pk::Printer printer(bench.shaper, bench.Pdf());
    if (!bench.form->PrintAddress(printer, pk::PrintChoice{}))
      state.SkipWithError("the single print failed");
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_BatchOf500)
    ->Iterations(1)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglePrint)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return pk::bench::RunBenchmarks(argc, argv);
}
