#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/text.h"

namespace pk {

// Reads a code page 932 text file as lines. A line ends at CR LF or at a lone CR, as the files
// of the companion programs do; a lone LF stays inside its line. Reading stops after
// `max_lines` lines, so a huge or foreign file costs no more than the lines asked for.
// Returns nothing when the file cannot be opened.
std::optional<std::vector<Text>> ReadLines(const std::filesystem::path& path,
                                           size_t max_lines = 100000);

// Writes the lines in code page 932, each ended by CR LF, through WriteFileSafely: a failed
// write leaves the old file whole.
bool WriteLines(const std::filesystem::path& path, const std::vector<Text>& lines);

}  // namespace pk
