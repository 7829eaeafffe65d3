#include "core/postal/postal_result.h"

namespace pk {

PostalResult PostalResultFromLines(const std::vector<Text>& lines) {
  const auto line = [&](size_t k) { return k < lines.size() ? lines[k] : Text(); };
  return {line(0), line(1)};
}

bool AsksToReplaceAddress(TextView current, TextView found) {
  return !current.empty() && current.find(found) != TextView::npos && current != found;
}

}  // namespace pk
