#include "core/postal_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/postal_skk.h"

namespace pk {
namespace {

constexpr char32_t kSeparator = U'\t';

std::optional<PostalEntries> ReadPackageList(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  return ReadSkkZipcode(*bytes);
}

// The imported list when there is one, else the package's.
void LoadList(const std::filesystem::path& imported, const std::filesystem::path& package,
              PostalData& data, bool& found) {
  for (const auto& [file, reader] :
       {std::pair{imported, &ReadImportedList}, std::pair{package, &ReadPackageList}}) {
    auto entries = reader(file);
    if (!entries) continue;
    data.entries.insert(data.entries.end(), std::make_move_iterator(entries->begin()),
                        std::make_move_iterator(entries->end()));
    data.read.push_back(file);
    found = true;
    return;
  }
  found = false;
}

}  // namespace

PostalSources PostalSourcesFor(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& packageFolder) {
  const auto own = dataFolder / "pkyuuno";
  return {own / "towns.txt", own / "offices.txt", packageFolder / "SKK-JISYO.zipcode",
          packageFolder / "SKK-JISYO.office.zipcode"};
}

PostalData LoadPostalData(const PostalSources& sources) {
  PostalData data;
  bool towns = false, offices = false;
  LoadList(sources.importedTowns, sources.packageTowns, data, towns);
  LoadList(sources.importedOffices, sources.packageOffices, data, offices);
  if (!towns) data.townsMissing = sources.packageTowns;
  return data;
}

std::string ImportedListBytes(const PostalEntries& entries) {
  std::string bytes;
  for (const PostalEntry& entry : entries) {
    bytes += entry.code;
    bytes += '\t';
    bytes += ToUtf8(entry.address);
    bytes += '\t';
    bytes += ToUtf8(entry.business);
    bytes += '\n';
  }
  return bytes;
}

std::optional<PostalEntries> ReadImportedList(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  const Text text = FromUtf8(*bytes);
  PostalEntries entries;
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(U'\n', start), text.size());
    const TextView line(text.data() + start, end - start);
    const size_t first = line.find(kSeparator);
    if (first == TextView::npos) continue;
    const std::string code(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(first));
    if (!IsPostalCode(code)) continue;
    const TextView rest = line.substr(first + 1);
    const size_t second = rest.find(kSeparator);
    entries.push_back({code, Text(rest.substr(0, second)),
                       second == TextView::npos ? Text() : Text(rest.substr(second + 1))});
  }
  return entries;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace pk
