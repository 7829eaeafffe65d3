#include "core/postal_result.h"

#include "core/line_file.h"

namespace pk {

std::optional<PostalResult> ReadPostalResult(const std::filesystem::path& path) {
  auto lines = ReadLines(path, 2);
  if (!lines) return std::nullopt;
  lines->resize(2);
  return PostalResult{(*lines)[0], (*lines)[1]};
}

bool AsksToReplaceAddress(TextView current, TextView found) {
  return !current.empty() && current.find(found) != TextView::npos && current != found;
}

}  // namespace pk
