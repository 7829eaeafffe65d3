#include "core/book/address_groups.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/book/address_book.h"
#include "core/text/stored_text.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Group numbers stay well inside what the window reads from add5.sys.
constexpr int kHighestGroup = 999999;

std::optional<int> GroupNumber(TextView digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int number = 0;
  for (const char32_t c : digits) {
    if (c < U'0' || c > U'9') return std::nullopt;
    number = number * 10 + static_cast<int>(c - U'0');
  }
  return number;
}

}  // namespace

fs::path GroupListFile(const fs::path& addressBookFolder) {
  return addressBookFolder / "Add_Data" / "GroupList.sys";
}

std::vector<Text> GroupListLines(const std::vector<AddressGroup>& groups) {
  std::vector<Text> lines;
  lines.reserve(groups.size());
  for (const AddressGroup& group : groups)
    lines.push_back(FromUtf8(std::to_string(group.number)) + U"," + EncodeTextLine(group.name));
  return lines;
}

std::vector<AddressGroup> ParseGroupList(const std::vector<Text>& lines) {
  std::vector<AddressGroup> groups;
  std::set<int> seen;
  for (const Text& line : lines) {
    const size_t comma = line.find(U',');
    if (comma == Text::npos) continue;
    const auto number = GroupNumber(TextView(line).substr(0, comma));
    if (!number || *number == 0 || !seen.insert(*number).second) continue;
    groups.push_back({*number, DecodeTextLine(TextView(line).substr(comma + 1))});
  }
  return groups;
}

int FreeGroupNumber(const fs::path& addressBookFolder, const std::vector<AddressGroup>& groups) {
  std::set<int> taken;
  for (const AddressGroup& group : groups) taken.insert(group.number);
  for (int number = 1; number <= kHighestGroup; ++number) {
    if (taken.count(number)) continue;
    std::error_code error;
    if (!fs::exists(GroupFolder(addressBookFolder, number), error) && !error) return number;
  }
  return 0;
}

}  // namespace pk
