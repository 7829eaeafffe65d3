// Importing an address list of 10,000 contacts from a Google CSV and from a vCard file, beside
// reading the same file's bytes alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/contact_csv.h"
#include "core/contact_export.h"
#include "core/import_text.h"
#include "core/vcard.h"

namespace pk {
namespace {

constexpr int kContacts = 10000;

std::vector<ImportedContact> Contacts() {
  std::vector<ImportedContact> contacts;
  for (int i = 0; i < kContacts; ++i) {
    const Text n = FromUtf8(std::to_string(i));
    ImportedContact c;
    c.familyName = U"山田" + n;
    c.givenName = U"太郎";
    c.familyReading = U"やまだ";
    c.givenReading = U"たろう";
    c.postalCode = U"100-0013";
    c.address = {U"東京都千代田区", U"霞が関1丁目3番" + n + U"号", U"郵便プラザ503室"};
    c.company = U"株式会社山田商事";
    c.email = U"taro" + n + U"@example.jp";
    c.jointNames = {{U"花子", U"様"}};
    contacts.push_back(std::move(c));
  }
  return contacts;
}

const std::filesystem::path& Sample(bool vcard) {
  static const auto folder = std::filesystem::temp_directory_path() / "pktovari-import-bench";
  static const auto csv = folder / "contacts.csv", vcf = folder / "contacts.vcf";
  static const bool written = [] {
    std::filesystem::create_directories(folder);
    const auto contacts = Contacts();
    std::ofstream(csv, std::ios::binary) << WriteGoogleCsv(contacts);
    std::ofstream(vcf, std::ios::binary) << WriteVCards(contacts);
    return true;
  }();
  (void)written;
  return vcard ? vcf : csv;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void ReadFileAlone(benchmark::State& state) {
  const auto& path = Sample(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(path));
}

void ImportCsv(benchmark::State& state) {
  const auto& path = Sample(false);
  for (auto _ : state) {
    const auto text = std::get<ImportText>(DecodeImportText(ReadBytes(path)));
    const auto rows = std::get<std::vector<CsvRow>>(ParseCsv(text.text));
    const ColumnMapping mapping = RecogniseHeader(rows[0]);
    std::vector<AddressRecord> records;
    for (size_t i = 1; i < rows.size(); ++i)
      records.push_back(ToAddressRecord(ContactFromRow(mapping, rows[i])));
    if (records.size() != kContacts) state.SkipWithError("not every row was imported");
    benchmark::DoNotOptimize(records);
  }
}

void ImportVCards(benchmark::State& state) {
  const auto& path = Sample(true);
  for (auto _ : state) {
    const auto cards = std::get<std::vector<ImportedContact>>(ParseVCards(ReadBytes(path)));
    std::vector<AddressRecord> records;
    for (const ImportedContact& card : cards) records.push_back(ToAddressRecord(card));
    if (records.size() != kContacts) state.SkipWithError("not every card was imported");
    benchmark::DoNotOptimize(records);
  }
}

BENCHMARK(ReadFileAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportVCards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pk

BENCHMARK_MAIN();
