#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/text/text.h"

namespace pk {

using SenderFields = std::array<Text, 6>;

// The name a saved sender file gets from the typed one. A name holding any of the eleven
// characters " \ / : , ; * ? < > | is turned wholly into its full-width form, and a "\" still in
// it becomes "￥"; "." and "..", which would name a folder rather than a file in it, take the
// same turn. The result never leaves the folder it is looked up in.
Text SenderFileName(TextView typed);

// A saved sender file: two empty lines, the six sender fields as they stand, five empty lines.
std::vector<Text> SenderFileLines(const SenderFields& fields);

// The six fields of a saved sender file's lines; nothing when the file is too short to be one.
std::optional<SenderFields> SenderFromLines(const std::vector<Text>& lines);

inline constexpr size_t kSenderFileLines = 13;

}  // namespace pk
