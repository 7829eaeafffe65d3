#pragma once

#include <filesystem>
#include <optional>

namespace pk {

// Moves a file that cannot be read as its format aside, so that nothing in it is lost and the
// program goes on without it: it is renamed to its name + ".damaged", or ".damaged2", ".damaged3"
// ... when that is taken; a file set aside earlier is never replaced. The new path, or nothing
// when the file could not be renamed.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path);

// Renames without replacing a file of the new name; where the file system cannot promise that,
// a name seen free just before is taken. 0, EEXIST when the name is taken, or another error.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace pk
