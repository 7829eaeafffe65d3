#pragma once

#include <filesystem>
#include <optional>

#include "core/text.h"

namespace pk {

// What the postal-code search leaves in ynoC.sys: line 1 the postal code, line 2 the address.
struct PostalResult {
  Text code;
  Text address;
};

// Nothing when the file is missing or unreadable; a missing line reads as empty.
std::optional<PostalResult> ReadPostalResult(const std::filesystem::path& path);

// Whether taking `found` into an address field holding `current` needs the user's word: the
// field already holds the found address with more after it (a house number, say).
bool AsksToReplaceAddress(TextView current, TextView found);

}  // namespace pk
