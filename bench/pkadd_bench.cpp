// The address book at scale: a group of 5,000 records opened and sorted, a keystroke of the
// search box, the group handed to the window until its first record shows, and a list of 10,000
// contacts imported; each beside a baseline measured in the same run.

#include <QKeyEvent>
#include <QLineEdit>
#include <fstream>

#include "app/form1.h"
#include "bench_world.h"
#include "companions/pkadd/kasane_window.h"
#include "core/text/cp932.h"
#include "sample_contacts.h"

namespace {

constexpr int kRecords = 5000;

// Every folder inside one scratch folder, the data root included, with a window program to start.
class ScratchFolders : public pk::Folders {
 public:
  explicit ScratchFolders(const QString& root) : root_(root) {
    QDir().mkpath(ProgramFolder());
    QFile window(ProgramFolder() + QStringLiteral("/pktovari"));
    window.open(QIODevice::WriteOnly);
    window.setPermissions(window.permissions() | QFile::ExeOwner);
  }
  QString ApplicationData() override { return root_ + QStringLiteral("/data"); }
  QString ProgramFolder() override { return root_ + QStringLiteral("/program/pktovari28"); }
  QString DriveRoot() override { return root_ + QStringLiteral("/data/"); }

 private:
  QString root_;
};

// A group of 5,000 records in an address book that the window shares its data folder with.
struct Bench : pk::bench::BenchServices {
  Bench() {
    book = *pk::PrepareBookFolders(scratchFolders);
    group =
        QString::fromStdString(pk::GroupFolder(book.addressBookFolder.toStdString(), 1).string());
    QDir().mkpath(group);
    const char* family[] = {"山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村"};
    const char* reading[] = {"やまだ", "さとう", "すずき",   "たかはし",
                             "たなか", "いとう", "わたなべ", "なかむら"};
    for (int i = 0; i < kRecords; ++i) {
      const QString text =
          QStringLiteral(
              "%1-0001\r\n東京都港区芝%2-1\r\n\r\n\r\n%3太郎%2\r\n\r\nYomi1=%4%2\r\n"
              "Status2027=送付済\r\n[TextEnd]\r\n\r\n-\r\n")
              .arg(QString::number(100 + (i * 7919) % 900), QString::number(i),
                   QString::fromUtf8(family[i % 8]), QString::fromUtf8(reading[(i * 3) % 8]));
      std::ofstream(
          QStringLiteral("%1/■%2").arg(group).arg(i + 1, 5, 10, QLatin1Char('0')).toStdString(),
          std::ios::binary)
          << pk::EncodeCp932(text.toStdU32String());
    }
    window = std::make_unique<pk::KasaneWindow>(
        pk::BookServices{messages, scratchFolders, processes}, book, 2027);
    window->show();
  }

  QTemporaryDir scratch;
  ScratchFolders scratchFolders{scratch.path()};
  pk::Services windowServices{messages, scratchFolders, processes, faces, shaper, printers};
  pk::BookFolders book;
  QString group;
  std::unique_ptr<pk::KasaneWindow> window;
};

Bench& World() {
  return pk::bench::Shared<Bench>();
}

// Baseline: the bytes of the 5,000 record files, read and nothing more.
void BM_ReadTheFilesOnly(benchmark::State& state) {
  Bench& bench = World();
  const auto names = pk::ListGroupFiles(bench.group.toStdString());
  for (auto _ : state) {
    size_t bytes = 0;
    for (const pk::Text& name : names) {
      std::ifstream file(bench.group.toStdString() + "/" + pk::ToUtf8(name), std::ios::binary);
      bytes += std::string(std::istreambuf_iterator<char>(file), {}).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

// The group read, every record parsed, and the table sorted by reading.
void BM_OpenAndSortTheGroup(benchmark::State& state) {
  Bench& bench = World();
  for (auto _ : state) {
    bench.window->SelectGroup(0);
    if (bench.window->Records->rowCount() != kRecords) state.SkipWithError("records are missing");
  }
}

void Key(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// Baseline: the same keystroke into a line edit that filters nothing.
void BM_KeystrokeIntoAPlainField(benchmark::State& state) {
  QLineEdit field;
  field.show();
  for (auto _ : state) {
    Key(&field, Qt::Key_1, QStringLiteral("1"));
    Key(&field, Qt::Key_Backspace, QString());
  }
}

// A digit typed into the search box, the table filtered, and the digit taken back.
void BM_KeystrokeIntoTheSearchBox(benchmark::State& state) {
  Bench& bench = World();
  bench.window->Search->setText(QStringLiteral("港区芝1"));
  for (auto _ : state) {
    Key(bench.window->Search, Qt::Key_2, QStringLiteral("2"));
    Key(bench.window->Search, Qt::Key_Backspace, QString());
  }
  bench.window->Search->clear();
}

// Baseline: the window started without a hand-over.
void BM_WindowStart(benchmark::State& state) {
  Bench& bench = World();
  for (auto _ : state)
    pk::Form1 form(bench.windowServices, QStringList{QStringLiteral("pktovari")});
}

// 宛名印刷 over all 5,000 ticked records, and the window started with "pkapp5" until its first
// record is in the fields.
void BM_HandOverTheGroupToTheWindow(benchmark::State& state) {
  Bench& bench = World();
  bench.window->SelectGroup(0);
  for (int row = 0; row < kRecords; ++row) bench.window->Records->SetTicked(row, true);
  for (auto _ : state) {
    bench.window->PrintGroup();
    pk::Form1 form(bench.windowServices,
                   QStringList{QStringLiteral("pktovari"), QStringLiteral("pkapp5")});
    if (form.LabelF15->text() != QStringLiteral("プレビュー：1/%1").arg(kRecords))
      state.SkipWithError("the window did not show the first record");
  }
}

// Baseline: the bytes of the list file of 10,000 contacts (Google CSV, vCard), read alone.
void BM_ReadTheListFileOnly(benchmark::State& state) {
  const auto& path = pk::bench::SampleList(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(pk::bench::ReadBytes(path));
}

// The list opened as the user opens it (read, checked, its preview planned), a new group chosen
// and 読み込む pressed: 10,000 record files written and the new group shown in the table. The
// import is undone between runs, outside the timing.
void BM_ImportTheListIntoANewGroup(benchmark::State& state) {
  Bench& bench = World();
  const QString path = QString::fromStdString(pk::bench::SampleList(state.range(0) != 0).string());
  for (auto _ : state) {
    bench.window->ImportFile(path);
    pk::ImportDialog* dialog = bench.window->Import;
    dialog->Target->setCurrentIndex(dialog->Target->count() - 1);
    dialog->accept();
    if (bench.window->Records->rowCount() != pk::bench::kContacts)
      state.SkipWithError("records are missing");
    state.PauseTiming();
    bench.window->UndoLastChange();
    bench.window->GroupList->setCurrentRow(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_ReadTheFilesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSortTheGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeIntoAPlainField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeIntoTheSearchBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverTheGroupToTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTheListFileOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTheListIntoANewGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return pk::bench::RunBenchmarks(argc, argv);
}
