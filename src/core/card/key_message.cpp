/*
 * Reads a key message text into its key code and shift state.
 */
#include "core/card/key_message.h"

#include <cmath>
#include <limits>

#include "core/text/number_text.h"

namespace pk {
namespace {

int WholeNumber(TextView text) {
  const double value = std::round(LeadingNumber(text));
  // A non-finite value, or one beyond int's range, gives 0, since casting it to int would be
  // undefined.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::optional<KeyMessage> ParseKeyMessage(TextView text) {
  const size_t split = text.find(U'_');
  if (split == TextView::npos) return std::nullopt;
  return KeyMessage{WholeNumber(text.substr(0, split)), WholeNumber(text.substr(split + 1))};
}

}  // namespace pk
