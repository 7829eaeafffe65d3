#include "core/line_file.h"

#include <fstream>
#include <string>

#include "core/cp932.h"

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
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace pk
