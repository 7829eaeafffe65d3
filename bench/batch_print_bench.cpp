// A batch of 500 records printed into one PDF, beside its floor (the same texts drawn at the same
// places on the same pages, with no layout or preview) and the single print of one record.

#include <QDir>
#include <QListWidget>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "bench_world.h"
#include "core/card/page_setup.h"
#include "core/text/cp932.h"
#include "layout/recording_surface.h"
#include "model/print_choice.h"
#include "platform/printer.h"
#include "platform/printer_recorder.h"

namespace {

constexpr int kRecords = 500;

void WriteFile(const QString& path, const std::string& utf8) {
  std::ofstream(path.toStdString(), std::ios::binary)
      << pk::EncodeCp932(QString::fromStdString(utf8).toStdU32String());
}

// What the batch printed: its page set-up, and every text with its face, place and page.
struct PrintedBatch {
  int orientation = pk::kPortrait;
  int paperSize = pk::Printer::kPaperAsThePrinterHasIt;
  QSizeF pageMm;
  std::vector<pk::DrawnText> texts;
  std::vector<int> pages;
};

// A data folder and an address book with a group of 500 records, handed over as the address
// book does, in a window shown as the user sees it (so the batch shows its progress).
struct Bench : pk::bench::BenchServices {
  Bench() {
    const QString book = scratch.filePath(QStringLiteral("book"));
    const QString group = book + QStringLiteral("/Add_Data/Gro1");
    form = std::make_unique<pk::Form1>(services, QStringList{QStringLiteral("bench")});
    const QString data = form->session().DataFolder;
    QDir().mkpath(group);
    WriteFile(data + QStringLiteral("/add28L.ini"), "");
    WriteFile(data + QStringLiteral("/add5.sys"), "1\r\n1\r\n");
    for (int i = 1; i <= kRecords; ++i) {
      WriteFile(group + QStringLiteral("/■%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral(
                    "100-%1\r\n東京都千代田区丸の内%2-2-3\r\nサンプルビル12階\r\n"
                    "株式会社見本商事\r\n山田 太郎%2\r\n花子\r\nメモ\r\n[TextEnd]\r\n\r\n-\r\n")
                    .arg(QString::number(1000 + i), QString::number(i))
                    .toStdString());
    }
    form->session().AddressBookFolder = book + u'/';
    form->ReceiveHandOver();
    const char* sender[] = {"987-6543", "大阪府大阪市北区梅田4-5-6", "", "鈴木 一郎",
                            "",         "TEL 06-1234-5678"};
    for (int i = 0; i < 6; ++i) form->Text2[i]->setText(QString::fromUtf8(sender[i]));
    form->show();
    // Offscreen the window is never activated, and before its first activation it draws no
    // preview; a user's batch redraws it for every record.
    form->FirstActivation();
    RecordBatch();
  }
  QString Pdf() const { return scratch.filePath(QStringLiteral("run.pdf")); }

  // Prints the batch once, keeping what it drew for the floor.
  void RecordBatch() {
    pk::Printer printer(shaper, Pdf());
    pk::PrinterRecorder recorder(shaper, printer);
    form->SetPrintRecorder(&recorder);
    form->PrintBatchRun(printer, pk::PrintChoice{}, 1, kRecords);
    form->SetPrintRecorder(nullptr);
    printed = {printer.Orientation(), printer.PaperSize(), printer.PageSizeMm(), recorder.Drawn(),
               recorder.pages};
  }

  PrintedBatch printed;

  QTemporaryDir scratch;
  std::unique_ptr<pk::Form1> form;
};

Bench& World() {
  return pk::bench::Shared<Bench>();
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

// The floor: the batch's texts drawn again at their places on their pages, with no layout.
void BM_FloorOf500(benchmark::State& state) {
  const PrintedBatch& batch = World().printed;
  for (auto _ : state) {
    pk::Printer printer(World().shaper, World().Pdf());
    printer.SetOrientation(batch.orientation);
    if (batch.paperSize == pk::kPaperUser) {
      const bool portrait = batch.orientation == pk::kPortrait;
      const QSizeF mm = portrait ? batch.pageMm : batch.pageMm.transposed();
      printer.SetWidth(std::lround(mm.width() * pk::kTwipsPerMm));
      printer.SetHeight(std::lround(mm.height() * pk::kTwipsPerMm));
    } else if (batch.paperSize != pk::Printer::kPaperAsThePrinterHasIt) {
      printer.SetPaperSize(batch.paperSize);
    }
    int page = 1;
    for (std::size_t i = 0; i < batch.texts.size(); ++i) {
      if (batch.pages[i] != page) {
        printer.NewPage();
        page = batch.pages[i];
      }
      const pk::DrawnText& text = batch.texts[i];
      printer.FontName = text.face;
      printer.FontSize = text.size;
      printer.CurrentX = text.x;
      printer.CurrentY = text.y;
      printer.Print(text.text);
    }
    if (!printer.EndDoc() || printer.PageCount() != kRecords)
      state.SkipWithError("the floor did not write every page");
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
BENCHMARK(BM_FloorOf500)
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
