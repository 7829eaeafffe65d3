#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "companions/pkadd/book_store.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

constexpr size_t kRecords = 10000;

size_t FilesUnder(const fs::path& folder) {
  size_t count = 0;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    count += entry->is_regular_file(error);
  return count;
}

// An import of 10,000 records run by a process of its own, killed once `cut` holds: the next
// start finds every record in the group or none, and no temporary file of ours anywhere.
TEST(KilledImport, LeavesEveryRecordOrNoneAndNoTemporaryAfterTheNextStart) {
  std::vector<BookRecord> records(kRecords);
  for (size_t k = 0; k < kRecords; ++k)
    records[k].address.Text1[4] = U"宛先" + FromUtf8(std::to_string(k));
  const struct {
    const char* name;
    std::function<bool(const fs::path& book)> cut;
  } cases[] = {
      {"while the records are written",
       [](const fs::path& book) { return FilesUnder(book / "Add_Data") > 2000; }},
      {"once the first record is in its group",
       [](const fs::path& book) { return !ListGroupFiles(book / "Add_Data" / "Gro1").empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const fs::path book = temp.path() / "book";
    ASSERT_TRUE(BookStore(book).LoadGroups());
    const size_t before = FilesUnder(book / "Add_Data");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      BookStore store(book);
      store.LoadGroups();
      store.ImportRecords(1, {}, records);
      _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!c.cut(book) && std::chrono::steady_clock::now() < deadline) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it was cut";
    ASSERT_GT(FilesUnder(book / "Add_Data"), before);

    BookStore restarted(book);
    ASSERT_TRUE(restarted.LoadGroups());
    const size_t imported = ListGroupFiles(book / "Add_Data" / "Gro1").size();
    EXPECT_TRUE(imported == 0 || imported == kRecords) << imported;
    EXPECT_EQ(FilesUnder(book / "Add_Data"), before + imported);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(book, error), end; !error && entry != end;
         entry.increment(error))
      EXPECT_FALSE(entry->path().filename().string().starts_with(".pk-")) << entry->path();
  }
}

// Two copies of the address book on one book, as a user has who starts it twice: a second start
// while the first imports leaves the import alone, and two imports at once, into one group, both
// arrive whole. Each import runs in a process of its own; what it says is its exit status.
TEST(KilledImport, ASecondCopyLeavesAnImportInProgressWhole) {
  constexpr size_t kEach = 3000;
  std::vector<BookRecord> records(kEach);
  for (size_t k = 0; k < kEach; ++k)
    records[k].address.Text1[4] = U"宛先" + FromUtf8(std::to_string(k));
  TempFolder temp;
  const fs::path book = temp.path() / "book";
  ASSERT_TRUE(BookStore(book).LoadGroups());
  const auto startImport = [&] {
    const pid_t child = fork();
    if (child == 0) {
      BookStore store(book);
      _exit(store.LoadGroups() && store.ImportRecords(1, {}, records) ? 0 : 1);
    }
    return child;
  };
  const auto succeeded = [](pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };

  const pid_t first = startImport();
  ASSERT_GE(first, 0);
  // The second copy starts while the first has records written but not yet in their group.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (FilesUnder(book / "Add_Data") < kEach / 2 && std::chrono::steady_clock::now() < deadline) {
  }
  BookStore second(book);
  ASSERT_TRUE(second.LoadGroups());
  EXPECT_TRUE(succeeded(first));
  EXPECT_EQ(ListGroupFiles(book / "Add_Data" / "Gro1").size(), kEach);

  const pid_t a = startImport(), b = startImport();
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_TRUE(succeeded(a));
  EXPECT_TRUE(succeeded(b));
  EXPECT_EQ(ListGroupFiles(book / "Add_Data" / "Gro1").size(), 3 * kEach);
}

}  // namespace
}  // namespace pk
