#include "core/card/data_folder.h"

#include <cctype>
#include <string>
#include <utility>

#include "core/card/file_bounds.h"
#include "core/text/bounded_file.h"
#include "core/text/safe_write.h"

namespace pk {

namespace fs = std::filesystem;

fs::path DataFolderFor(const fs::path& applicationData, const fs::path& programFolder) {
  fs::path program = programFolder;
  if (!program.has_filename()) program = program.parent_path();
  return applicationData / program.filename();
}

void CopyOlderSettings(const fs::path& dataFolder) {
  std::string name = dataFolder.string();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  if (name.size() < 2) return;
  const std::string digits = name.substr(name.size() - 2);
  const bool numeric = std::isdigit(static_cast<unsigned char>(digits[0])) &&
                       std::isdigit(static_cast<unsigned char>(digits[1]));
  const int version = numeric ? std::stoi(digits) : 0;
  if (version < 28) return;
  const std::string stem = name.substr(0, name.size() - 2);
  std::error_code error;
  for (int i = 1; i <= 3; ++i) {
    const fs::path older = stem + std::to_string(version - i);
    if (!fs::is_directory(older, error)) continue;
    // Each copy is a new file of the safe writer's, made only where the name is free: a link
    // planted there is left alone and nothing is written through it.
    for (const char* file : {"tovari.ini", "tovariS0.ini", "tovariS1.ini"}) {
      BoundedFile bytes = ReadBoundedFile(older / file, kSettingsBounds.fileBytes);
      if (bytes.state == BoundedFileState::Read)
        WriteNewFilesSafely(dataFolder, {{file, std::move(bytes.bytes)}});
    }
    return;
  }
}

}  // namespace pk
