#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pk {

// Replaces the file at `path` with `bytes` so that a reader, another writer, a crash or a full
// disk never leaves it half written: the bytes go to a new file of an unguessable name in the
// same folder, created without following links and with the old file's permission bits, are
// flushed to the disk and renamed over the file. False, with the old file whole and nothing left
// beside it, when any step fails. A file-size limit is such a failure: the first call sets
// SIGXFSZ to be ignored, so the limit fails the write instead of ending the process.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// The same steps for a file written piece by piece, as a long document is: the pieces go to the
// temporary file, and the file takes its name only with Commit(). A link planted at the name is
// replaced, never followed. Whatever is not committed is removed with the object.
class SafeFile {
 public:
  explicit SafeFile(std::filesystem::path path);
  ~SafeFile();
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // The temporary file's descriptor, open for writing; -1 when it could not be made.
  int Descriptor() const { return fd_; }
  bool Write(std::string_view bytes);
  // Flushes the file to the disk and renames it over the path; false, with the temporary file
  // removed and the old file whole, when any step fails or a write failed before.
  bool Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool failed_ = false;
};

// Writes new files into one folder as one batch, for many files at once: each is written under a
// temporary name, all are flushed to the disk together, and only then does each take its name,
// which must be free. False when any step fails, and then none of the files is left under
// either name.
bool WriteNewFilesSafely(const std::filesystem::path& folder,
                         const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Whether the folder's file system takes the file's name; a longer name cannot be written.
bool NameFitsFolder(const std::filesystem::path& path);

}  // namespace pk
