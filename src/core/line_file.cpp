#include "core/line_file.h"

#include <fstream>
#include <string>

#include "core/cp932.h"
#include "core/safe_write.h"

namespace pk {

std::optional<std::vector<Text>> ReadLines(const std::filesystem::path& path, size_t max_lines) {
  // Only a regular file is read: a folder or a pipe under the name would read as nothing or hang.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<Text> lines;
  std::string line;
  bool pending = false;
  char c;
  while (lines.size() < max_lines && file.get(c)) {
    if (c == '\r') {
      lines.push_back(DecodeCp932(line));
      line.clear();
      pending = false;
      if (file.peek() == '\n') file.get(c);
      continue;
    }
    line += c;
    pending = true;
  }
  if (pending && lines.size() < max_lines) lines.push_back(DecodeCp932(line));
  return lines;
}

bool WriteLines(const std::filesystem::path& path, const std::vector<Text>& lines) {
  std::string bytes;
  for (const Text& line : lines) {
    bytes += EncodeCp932(line);
    bytes += "\r\n";
  }
  return WriteFileSafely(path, bytes);
}

}  // namespace pk
