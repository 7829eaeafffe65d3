#include "core/postal/postal_store.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/postal/postal_skk.h"

namespace pk {
namespace {

constexpr char32_t kSeparator = U'\t';

// The lines of the list that begin with the start of a code; all of them for an empty start.
std::string LinesStartingWith(std::string bytes, std::string_view start) {
  if (start.empty()) return bytes;
  std::string kept;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    end = end == std::string::npos ? bytes.size() : end + 1;
    const std::string_view line(bytes.data() + at, end - at);
    if (line.starts_with(start)) kept += line;
    at = end;
  }
  return kept;
}

PostalEntries ReadPackageList(std::string bytes, std::string_view start) {
  return ReadSkkZipcode(LinesStartingWith(std::move(bytes), start));
}

PostalEntries ReadImportedLines(std::string bytes, std::string_view start) {
  return ImportedList(LinesStartingWith(std::move(bytes), start));
}

// The imported list when there is one, else the package's.
bool LoadList(const std::filesystem::path& imported, const std::filesystem::path& package,
              std::string_view start, PostalData& data) {
  for (const auto& [file, reader] :
       {std::pair{imported, &ReadImportedLines}, std::pair{package, &ReadPackageList}}) {
    BoundedFile list = ReadPostalList(file);
    if (list.state == BoundedFileState::OverBound) data.tooLarge.push_back(file);
    if (list.state != BoundedFileState::Read) continue;
    PostalEntries entries = reader(std::move(list.bytes), start);
    data.entries.insert(data.entries.end(), std::make_move_iterator(entries.begin()),
                        std::make_move_iterator(entries.end()));
    data.read.push_back(file);
    return true;
  }
  return false;
}

}  // namespace

PostalSources PostalSourcesFor(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& packageFolder) {
  const auto own = dataFolder / "pkyuuno";
  return {own / "towns.txt", own / "offices.txt", packageFolder / "SKK-JISYO.zipcode",
          packageFolder / "SKK-JISYO.office.zipcode"};
}

PostalData LoadPostalData(const PostalSources& sources, std::string_view codeStart) {
  PostalData data;
  if (!LoadList(sources.importedTowns, sources.packageTowns, codeStart, data))
    data.townsMissing = sources.packageTowns;
  LoadList(sources.importedOffices, sources.packageOffices, codeStart, data);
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

PostalEntries ImportedList(std::string_view bytes) {
  const Text text = FromUtf8(bytes);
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

BoundedFile ReadPostalList(const std::filesystem::path& file) {
  return ReadBoundedFile(file, kPostalListBytes);
}

std::string TooLargeListMessage(const std::filesystem::path& file) {
  return "郵便番号データが " + std::to_string(kPostalListBytes >> 20) +
         " MB を超えているため読みませんでした: " + file.string();
}

}  // namespace pk
