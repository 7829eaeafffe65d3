// One keystroke's redraw of the preview, beside the clear and copy of the same page alone.

#include <QDir>

#include "app/form1.h"
#include "bench_world.h"

namespace {

struct Bench : pk::bench::BenchServices {
  Bench() {
    pk::Form1& f = *form;
    const char* fields[] = {"123-4567",         "東京都千代田区丸の内1-2-3",
                            "サンプルビル12階", "株式会社見本商事 営業部",
                            "山田 太郎",        "花子"};
    for (int i = 0; i < 6; ++i) f.Text1[i]->setText(QString::fromUtf8(fields[i]));
    const char* sender[] = {"987-6543", "大阪府大阪市北区梅田4-5-6", "", "鈴木 一郎",
                            "",         "TEL 06-1234-5678"};
    for (int i = 0; i < 6; ++i) f.Text2[i]->setText(QString::fromUtf8(sender[i]));
    f.FirstActivation();
  }
  void Choose(int direction, int paper) {
    form->Combo1->setCurrentIndex(direction);
    form->ComboP->setCurrentIndex(paper);
  }

  std::unique_ptr<pk::Form1> form =
      std::make_unique<pk::Form1>(services, QStringList{QStringLiteral("bench")});
};

Bench& World() {
  return pk::bench::Shared<Bench>();
}

const int kCases[][2] = {{0, 0}, {1, 0}, {0, 12}};

// A keystroke in the third address line: line breaks removed, then the whole redraw.
void BM_KeystrokeRedraw(benchmark::State& state) {
  Bench& bench = World();
  bench.Choose(kCases[state.range(0)][0], kCases[state.range(0)][1]);
  QLineEdit* field = bench.form->Text1[2];
  const QString base = field->text();
  bool odd = false;
  for (auto _ : state) {
    field->setText(odd ? base : base + u'号');
    odd = !odd;
  }
}

// The same page cleared and copied into the frame, with no layout.
void BM_ClearAndCopy(benchmark::State& state) {
  Bench& bench = World();
  bench.Choose(kCases[state.range(0)][0], kCases[state.range(0)][1]);
  pk::Form1& f = *bench.form;
  const double width = f.LabelSize[0]->text().toDouble();
  const double height = f.LabelSize[1]->text().toDouble();
  const double dots = f.Picture5.PixelsPerMm();
  for (auto _ : state) {
    f.Picture5.Reset(width, height, dots);
    f.Picture2->setPixmap(QPixmap::fromImage(f.Picture5.Image()));
  }
}

// 0: postcard vertical, 1: postcard horizontal, 2: 角形２号封筒 vertical.
BENCHMARK(BM_KeystrokeRedraw)
    ->DenseRange(0, 2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearAndCopy)
    ->DenseRange(0, 2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return pk::bench::RunBenchmarks(argc, argv);
}
