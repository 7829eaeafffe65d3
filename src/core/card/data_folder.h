#pragma once

#include <filesystem>

namespace pk {

// The per-user data folder: the application data folder followed by the last component of the
// program's folder, so that each major version ("pktovari28") keeps its own files.
std::filesystem::path DataFolderFor(const std::filesystem::path& applicationData,
                                    const std::filesystem::path& programFolder);

// Copies tovari.ini, tovariS0.ini and tovariS1.ini from the newest of the three preceding
// versions' data folders (the folder name's last two digits less 1, 2 or 3) when they are
// missing here. Only the newest existing older folder is used; nothing here is overwritten.
void CopyOlderSettings(const std::filesystem::path& dataFolder);

}  // namespace pk
