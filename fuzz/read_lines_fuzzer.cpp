// ReadBoundedLines over any file and any bounds (the first three bytes choose them, so small
// inputs reach every bound): a file is read exactly when it and every line it takes keep to their
// bounds, and it never gives more lines than asked for. ReadFirstLines, which cuts a file at its
// bound instead, gives the lines of the bytes before the cut.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "fuzz_input.h"

namespace {

// The lines a reader takes, split at CR LF or a lone CR, as plainly as it can be written.
std::vector<std::string_view> TakenLines(std::string_view bytes, size_t count) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size() && lines.size() < count) {
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r') ++end;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const pk::LineBounds bounds{size_t{data[0]} * 64, size_t{data[1]} * 8, data[2] % 16u};
  const std::string_view bytes = pk::Bytes(data + 3, size - 3);
  const auto path = pk::WriteInput("lines.txt", bytes);

  const pk::LineFile file = pk::ReadBoundedLines(path, bounds);
  const std::vector<std::string_view> taken = TakenLines(bytes, bounds.lines);
  bool over = bytes.size() > bounds.fileBytes;
  for (std::string_view line : taken) over = over || line.size() > bounds.lineBytes;
  if (file.state != (over ? pk::LineFileState::OverBound : pk::LineFileState::Read)) std::abort();
  if (file.lines.size() != (over ? 0 : taken.size())) std::abort();

  const auto cut = pk::ReadFirstLines(path, bounds.fileBytes, bounds.lines);
  const std::vector<std::string_view> kept =
      TakenLines(bytes.substr(0, bounds.fileBytes), bounds.lines);
  if (!cut || cut->size() != kept.size()) std::abort();
  for (size_t i = 0; i < kept.size(); ++i)
    if ((*cut)[i] != pk::DecodeCp932(kept[i])) std::abort();

  const auto three = pk::ReadLines(path, 3);
  if (!three || three->size() > 3) std::abort();
  return 0;
}
