#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text/text.h"

namespace pk {

// The most a file of one format may hold. A file past either bound is no file of that format,
// however it came to be: it is not read at all.
struct LineBounds {
  size_t fileBytes;  // the whole file
  size_t lineBytes;  // each line taken, before decoding
  size_t lines;      // lines taken; the rest of the file is not looked at
};

enum class LineFileState { Read, Unreadable, OverBound };

struct LineFile {
  LineFileState state = LineFileState::Unreadable;
  std::vector<Text> lines;
};

// Reads a code page 932 text file as lines within its bounds. A line ends at CR LF or at a lone
// CR, as the files of the companion programs do; a lone LF stays inside its line. Unreadable
// when the file is missing, no regular file or cannot be opened; OverBound, with no lines, when
// the file or a line taken is longer than its bound.
LineFile ReadBoundedLines(const std::filesystem::path& path, const LineBounds& bounds);

// The first `max_lines` lines of a file of at most 16 MiB; nothing when it cannot be read or is
// larger.
std::optional<std::vector<Text>> ReadLines(const std::filesystem::path& path,
                                           size_t max_lines = 100000);

// The lines of a file's first `maxBytes` bytes, at most `maxLines` of them, split and decoded as
// ReadBoundedLines does; a longer file is cut at `maxBytes` rather than refused. Nothing when the
// file is missing, no regular file or cannot be opened.
std::optional<std::vector<Text>> ReadFirstLines(const std::filesystem::path& path, size_t maxBytes,
                                                size_t maxLines);

// Writes the lines in code page 932, each ended by CR LF, through WriteFileSafely: a failed
// write leaves the old file whole.
bool WriteLines(const std::filesystem::path& path, const std::vector<Text>& lines);
// The bytes WriteLines writes.
std::string LinesBytes(const std::vector<Text>& lines);

}  // namespace pk
