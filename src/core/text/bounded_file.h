#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace pk {

enum class BoundedFileState { Read, Unreadable, OverBound };

struct BoundedFile {
  BoundedFileState state = BoundedFileState::Unreadable;
  std::string bytes;  // the whole file, when Read
};

// A regular file's bytes when it holds at most `maxBytes`. A larger file is OverBound: its size
// is looked at before any byte is read, and the reading stops one byte past the bound, so a file
// that grows meanwhile or tells no true size costs no more. Unreadable when the file is missing,
// is no regular file (a pipe would never end) or cannot be opened.
BoundedFile ReadBoundedFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace pk
