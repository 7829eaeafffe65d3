#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/postal/postal_entry.h"
#include "core/text/bounded_file.h"

namespace pk {

// Where the search takes its list from. A list the user imported from Japan Post's files stands
// in the search's own folder and is used instead of the installed package's.
struct PostalSources {
  std::filesystem::path importedTowns;
  std::filesystem::path importedOffices;
  std::filesystem::path packageTowns;
  std::filesystem::path packageOffices;
};

// The search's own folder below the data folder, and the package's folder of SKK dictionaries.
PostalSources PostalSourcesFor(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& packageFolder);

// The most a list may hold. Japan Post's lists and the SKK ones take a few megabytes; a file
// far larger is no list, and reading it whole would cost seconds and gigabytes.
inline constexpr size_t kPostalListBytes = 64 << 20;

struct PostalData {
  PostalEntries entries;
  // The files read, and the town list's file looked for in vain (empty when one was read).
  std::vector<std::filesystem::path> read;
  std::filesystem::path townsMissing;
  // The files passed over, unread, for being larger than any list; the next in line is read.
  std::vector<std::filesystem::path> tooLarge;
};

// Reads the lists. With `codeStart`, only the entries whose codes begin with it are read, which
// takes little more than reading the files: every list is kept in code order, a code a line.
PostalData LoadPostalData(const PostalSources& sources, std::string_view codeStart = {});

// The search's own form of an imported list: code, address and business name separated by
// tabs, one entry a line, in UTF-8 so that no character of Japan Post's list is lost.
std::string ImportedListBytes(const PostalEntries& entries);
PostalEntries ImportedList(std::string_view bytes);

// A list file's bytes, within kPostalListBytes.
BoundedFile ReadPostalList(const std::filesystem::path& file);

// What the user is told of a list passed over for its size, in UTF-8.
std::string TooLargeListMessage(const std::filesystem::path& file);

}  // namespace pk
