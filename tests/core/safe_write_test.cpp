#include "core/text/safe_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/text/line_file.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::perms Permissions(const fs::path& path) {
  return fs::status(path).permissions();
}

// Runs `child` in a process of its own and answers its exit status as waitpid reports it.
template <typename Child>
int InChildProcess(Child child) {
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(SafeWrite, ALinkPlantedAtAnyGuessableTemporaryNameIsNeverFollowed) {
  TempFolder outside;
  outside.Write("victim", "untouched");
  TempFolder folder;
  folder.Write("tovari.ini", "old\r\n");
  // Links at the names a writer might take beside the file: to an existing file and to a file
  // that does not exist yet, which a writer following the link would create.
  const std::vector<std::string> guesses = {"tovari.ini.tmp", ".tovari.ini.tmp", "tovari.ini~",
                                            "tovari.ini.new", ".tovari.ini.swp", "tovari.tmp"};
  for (size_t k = 0; k < guesses.size(); ++k) {
    fs::create_symlink(k % 2 == 0 ? outside.path() / "victim" : outside.path() / "created",
                       folder.path() / guesses[k]);
  }
  const std::vector<std::string> before = Entries(folder.path());

  for (int round = 0; round < 3; ++round)
    ASSERT_TRUE(WriteLines(folder.path() / "tovari.ini", {U"new"}));

  EXPECT_EQ(outside.Read("victim"), "untouched");
  EXPECT_FALSE(fs::exists(outside.path() / "created"));
  EXPECT_EQ(folder.Read("tovari.ini"), "new\r\n");
  EXPECT_FALSE(fs::is_symlink(folder.path() / "tovari.ini"));
  for (const std::string& guess : guesses) EXPECT_TRUE(fs::is_symlink(folder.path() / guess));
  // Nothing is left beside the file.
  EXPECT_EQ(Entries(folder.path()), before);
}

// A link planted at the file's own name is replaced by the file; what it points to, a file or
// no file yet, is never written.
TEST(SafeWrite, ALinkAtTheFileItselfIsReplacedAndWhatItPointsToKept) {
  TempFolder outside;
  outside.Write("notes.txt", "notes");
  TempFolder folder;
  fs::create_symlink(outside.path() / "notes.txt", folder.path() / "tovari.ini");
  fs::create_symlink(outside.path() / "created", folder.path() / "tovariS0.ini");
  for (const char* name : {"tovari.ini", "tovariS0.ini"}) {
    ASSERT_TRUE(WriteFileSafely(folder.path() / name, "new")) << name;
    EXPECT_FALSE(fs::is_symlink(folder.path() / name)) << name;
    EXPECT_EQ(folder.Read(name), "new") << name;
  }
  EXPECT_EQ(outside.Read("notes.txt"), "notes");
  EXPECT_FALSE(fs::exists(outside.path() / "created"));
  EXPECT_EQ(Entries(outside.path()), std::vector<std::string>{"notes.txt"});
}

// A file written in pieces takes its name only when committed: one given up, or one whose
// piece failed, leaves the old file and nothing beside it.
TEST(SafeWrite, AFileWrittenInPiecesTakesItsNameOnlyWhenCommitted) {
  TempFolder folder;
  folder.Write("card.pdf", "old");
  {
    SafeFile file(folder.path() / "card.pdf");
    ASSERT_TRUE(file.Write("given "));
    ASSERT_TRUE(file.Write("up"));
  }
  EXPECT_EQ(folder.Read("card.pdf"), "old");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"card.pdf"});
  const int status = InChildProcess([&] {
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    SafeFile file(folder.path() / "card.pdf");
    const bool first = file.Write(std::string(64, 'x'));
    const bool second = file.Write("more");
    return !first && !second && !file.Commit() ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "the writer was killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed piece was taken as written";
  EXPECT_EQ(folder.Read("card.pdf"), "old");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"card.pdf"});
  SafeFile file(folder.path() / "card.pdf");
  ASSERT_TRUE(file.Write("new "));
  ASSERT_TRUE(file.Write("pieces"));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(folder.Read("card.pdf"), "new pieces");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"card.pdf"});
}

TEST(SafeWrite, TheFileKeepsItsPermissionBitsAndANewFileFollowsTheUmask) {
  TempFolder folder;
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_read}) {
    folder.Write("a.ini", "old\r\n");
    fs::permissions(folder.path() / "a.ini", mode);
    ASSERT_TRUE(WriteLines(folder.path() / "a.ini", {U"secret"}));
    EXPECT_EQ(Permissions(folder.path() / "a.ini"), mode);
    EXPECT_EQ(folder.Read("a.ini"), "secret\r\n");
    fs::remove(folder.path() / "a.ini");
  }
  const mode_t mask = umask(027);
  ASSERT_TRUE(WriteLines(folder.path() / "new.ini", {U"x"}));
  umask(mask);
  EXPECT_EQ(Permissions(folder.path() / "new.ini"),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SafeWrite, TwoProcessesSavingOneFileNeverShowItHalfWritten) {
  TempFolder folder;
  const fs::path path = folder.path() / "tovari.ini";
  // Two contents of many blocks each, so that a file seen while it is written would be short.
  const std::vector<Text> mine(20000, U"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
  const std::vector<Text> theirs(30000, U"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  ASSERT_TRUE(WriteLines(path, mine));
  const std::string mine_bytes = folder.Read("tovari.ini");
  ASSERT_TRUE(WriteLines(path, theirs));
  const std::string theirs_bytes = folder.Read("tovari.ini");

  const pid_t other = fork();
  if (other == 0) {
    bool saved = true;
    for (int round = 0; round < 60; ++round) saved = WriteLines(path, theirs) && saved;
    _exit(saved ? 0 : 1);
  }
  bool saved = true;
  int seen_whole = 0;
  for (int round = 0; round < 60; ++round) {
    saved = WriteLines(path, mine) && saved;
    const std::string live = folder.Read("tovari.ini");
    EXPECT_TRUE(live == mine_bytes || live == theirs_bytes) << "round " << round;
    seen_whole += live == mine_bytes || live == theirs_bytes;
  }
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(seen_whole, 60);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"tovari.ini"});
}

TEST(SafeWrite, AFileSizeLimitIsAFailedWriteThatKeepsTheOldFile) {
  TempFolder folder;
  folder.Write("tovari.ini", "old\r\n");
  const int status = InChildProcess([&] {
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved = WriteLines(folder.path() / "tovari.ini", std::vector<Text>(100, U"new"));
    return saved ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "the writer was killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as saved";
  EXPECT_EQ(folder.Read("tovari.ini"), "old\r\n");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"tovari.ini"});
}

TEST(SafeWrite, AFailedRenameRemovesTheTemporaryFile) {
  TempFolder folder;
  fs::create_directories(folder.path() / "taken" / "inside");
  EXPECT_FALSE(WriteLines(folder.path() / "taken", {U"new"}));
  EXPECT_TRUE(fs::is_directory(folder.path() / "taken" / "inside"));
  EXPECT_FALSE(WriteLines(folder.path() / "no-such-folder" / "x.ini", {U"new"}));
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"taken"});
}

TEST(SafeWrite, ANameLongerThanTheFolderTakesIsRefusedBeforeWriting) {
  TempFolder folder;
  const std::string longest(255, 'a');
  EXPECT_TRUE(NameFitsFolder(folder.path() / longest));
  EXPECT_FALSE(NameFitsFolder(folder.path() / (longest + "a")));
  // A name at the limit is written: the temporary file's name does not grow with it.
  EXPECT_TRUE(WriteLines(folder.path() / longest, {U"x"}));
  EXPECT_EQ(folder.Read(longest), "x\r\n");
}

// A batch of new files appears whole; a name taken, or a write past the file-size limit, leaves
// none of its files behind under any name, and the file that was there stays.
TEST(SafeWrite, ABatchOfNewFilesIsWrittenWholeOrNotAtAll) {
  TempFolder temp;
  const std::vector<std::pair<fs::path, std::string>> batch = {
      {"a", "first"}, {"b", "second"}, {"c", std::string(64, 'x')}};
  ASSERT_TRUE(WriteNewFilesSafely(temp.path(), batch));
  EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(temp.Read("b"), "second");

  TempFolder other;
  other.Write("c", "kept");
  EXPECT_FALSE(WriteNewFilesSafely(other.path(), batch));
  EXPECT_EQ(Entries(other.path()), std::vector<std::string>{"c"});
  EXPECT_EQ(other.Read("c"), "kept");

  TempFolder limited;
  const int status = InChildProcess([&limited, &batch] {
    const rlimit limit{16, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    return WriteNewFilesSafely(limited.path(), batch) ? 1 : 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Entries(limited.path()).empty());
}

}  // namespace
}  // namespace pk
