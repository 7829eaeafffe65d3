#include "core/text/line_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "core/text/cp932.h"
#include "core/text/safe_write.h"

namespace pk {
namespace {

constexpr size_t kAnyFileBytes = 16 << 20;

// The file's first `limit` bytes and one more, so that a longer file shows itself.
std::optional<std::string> ReadPrefix(const std::filesystem::path& path, size_t limit) {
  // Only a regular file is read: a folder or a pipe under the name would read as nothing or hang.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // Read in pieces, so that the buffer grows with the file and not with its bound.
  std::string bytes;
  std::array<char, 64 << 10> piece;
  while (bytes.size() <= limit) {
    const size_t wanted = std::min(piece.size(), limit + 1 - bytes.size());
    file.read(piece.data(), static_cast<std::streamsize>(wanted));
    if (file.gcount() <= 0) break;
    bytes.append(piece.data(), static_cast<size_t>(file.gcount()));
  }
  return bytes;
}

// The lines of `bytes`, ended at CR LF or at a lone CR, at most `maxLines` of them; nothing
// when a line taken is longer than `lineBytes`. A CR is never the second byte of a code page 932
// character, so the bytes are split before each line is decoded.
std::optional<std::vector<Text>> SplitCp932Lines(std::string_view bytes, size_t lineBytes,
                                                 size_t maxLines) {
  std::vector<Text> lines;
  size_t start = 0;
  while (start < bytes.size() && lines.size() < maxLines) {
    size_t end = bytes.find('\r', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (end - start > lineBytes) return std::nullopt;
    lines.push_back(DecodeCp932(bytes.substr(start, end - start)));
    start = end + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

LineFile ReadBoundedLines(const std::filesystem::path& path, const LineBounds& bounds) {
  const auto bytes = ReadPrefix(path, bounds.fileBytes);
  if (!bytes) return {};
  if (bytes->size() > bounds.fileBytes) return {LineFileState::OverBound, {}};
  auto lines = SplitCp932Lines(*bytes, bounds.lineBytes, bounds.lines);
  if (!lines) return {LineFileState::OverBound, {}};
  return {LineFileState::Read, std::move(*lines)};
}

std::optional<std::vector<Text>> ReadLines(const std::filesystem::path& path, size_t max_lines) {
  LineFile file = ReadBoundedLines(path, {kAnyFileBytes, kAnyFileBytes, max_lines});
  if (file.state != LineFileState::Read) return std::nullopt;
  return std::move(file.lines);
}

std::optional<std::vector<Text>> ReadFirstLines(const std::filesystem::path& path, size_t maxBytes,
                                                size_t maxLines) {
  auto bytes = ReadPrefix(path, maxBytes);
  if (!bytes) return std::nullopt;
  if (bytes->size() > maxBytes) bytes->resize(maxBytes);
  return SplitCp932Lines(*bytes, maxBytes, maxLines);
}

bool WriteLines(const std::filesystem::path& path, const std::vector<Text>& lines) {
  return WriteFileSafely(path, LinesBytes(lines));
}

std::string LinesBytes(const std::vector<Text>& lines) {
  std::string bytes;
  for (const Text& line : lines) {
    bytes += EncodeCp932(line);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace pk
