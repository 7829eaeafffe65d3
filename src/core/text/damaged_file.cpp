#include "core/text/damaged_file.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <string>

namespace pk {
namespace {

constexpr int kSuffixes = 100;

}  // namespace

int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  std::error_code error;
  if (std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found)
    return EEXIST;
  std::filesystem::rename(from, to, error);
  return error.value();
}

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path) {
  for (int k = 1; k <= kSuffixes; ++k) {
    std::filesystem::path aside = path;
    aside += k == 1 ? std::string(".damaged") : ".damaged" + std::to_string(k);
    const int error = RenameWithoutReplacing(path, aside);
    if (error == 0) return aside;
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pk
