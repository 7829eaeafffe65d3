// Importing an address list of 10,000 contacts from a Google CSV and from a vCard file, beside
// reading the same file's bytes alone.
#include <benchmark/benchmark.h>

#include "core/contacts/contact_csv.h"
#include "core/contacts/import_text.h"
#include "sample_contacts.h"

namespace pk {
namespace {

using bench::kContacts;
using bench::ReadBytes;

// Baseline for the two imports: the argument picks the file, 0 the CSV and 1 the vCard list, so
// each import has its own floor.
void ReadFileAlone(benchmark::State& state) {
  const auto& path = bench::SampleList(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(path));
}

void ImportCsv(benchmark::State& state) {
  const auto& path = bench::SampleList(false);
  for (auto _ : state) {
    // std::get throws if decoding or parsing returned the other alternative, so a failed read ends
    // the run rather than being timed.
    const auto text = std::get<ImportText>(DecodeImportText(ReadBytes(path)));
    const auto rows = std::get<std::vector<CsvRow>>(ParseCsv(text.text));
    // The first row is the header; the columns it names decide how each later row becomes a
    // contact, so data rows start at index 1.
    const ColumnMapping mapping = RecogniseHeader(rows[0]);
    std::vector<AddressRecord> records;
    for (size_t i = 1; i < rows.size(); ++i)
      records.push_back(ToAddressRecord(ContactFromRow(mapping, rows[i])));
    // Every one of the kContacts rows must come through, or the timing would cover a partial
    // import.
    if (records.size() != kContacts) state.SkipWithError("not every row was imported");
    benchmark::DoNotOptimize(records);
  }
}

void ImportVCards(benchmark::State& state) {
  const auto& path = bench::SampleList(true);
  for (auto _ : state) {
    const auto cards = std::get<std::vector<ImportedContact>>(ParseVCards(ReadBytes(path)));
    std::vector<AddressRecord> records;
    for (const ImportedContact& card : cards) records.push_back(ToAddressRecord(card));
    if (records.size() != kContacts) state.SkipWithError("not every card was imported");
    benchmark::DoNotOptimize(records);
  }
}

// Registers both baselines, 0 for CSV and 1 for vCard, beside the two imports.
BENCHMARK(ReadFileAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportVCards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pk

BENCHMARK_MAIN();
