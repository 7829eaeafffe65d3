#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/postal_entry.h"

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

struct PostalData {
  PostalEntries entries;
  // The files read, and the town list's file looked for in vain (empty when one was read).
  std::vector<std::filesystem::path> read;
  std::filesystem::path townsMissing;
};

// Reads the lists. With `codeStart`, only the entries whose codes begin with it are read, which
// takes little more than reading the files: every list is kept in code order, a code a line.
PostalData LoadPostalData(const PostalSources& sources, std::string_view codeStart = {});

// The search's own form of an imported list: code, address and business name separated by
// tabs, one entry a line, in UTF-8 so that no character of Japan Post's list is lost.
std::string ImportedListBytes(const PostalEntries& entries);
PostalEntries ImportedList(std::string_view bytes);

// A whole file's bytes; nothing when it is no readable regular file.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace pk
