#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "companions/pkadd/book_lock.h"
#include "core/book/address_book.h"
#include "core/book/address_groups.h"
#include "core/text/text.h"

namespace pk {

// One "■" file of a group folder: its record, or nothing when the file cannot be read as one
// (it is then shown as such and never written).
struct BookEntry {
  Text file;
  std::optional<BookRecord> record;
};

// The address book's files on disk: the group list and the records of each group. Every change
// is one step that Undo takes back, file by file, as it was before.
class BookStore {
 public:
  explicit BookStore(std::filesystem::path addressBookFolder);

  const std::vector<AddressGroup>& Groups() const { return groups_; }
  // Reads the group list; a book without one starts with a single group. When no other copy runs
  // on the book, an import cut off by a crash or a kill is finished first, or taken back when its
  // records were not all written, and the temporary files our own writes left behind are
  // removed.
  bool LoadGroups();
  std::filesystem::path FolderOf(int group) const;
  std::vector<BookEntry> LoadGroup(int group) const;

  // Each returns false when a file could not be written; what was written stays undoable.
  std::optional<int> AddGroup(const Text& name);
  bool RenameGroup(int group, const Text& name);
  // Takes the group off the list and deletes its readable records; other files stay.
  bool DeleteGroup(int group);
  // Writes the record under `file`, or under a new name when `file` is empty; the name used.
  std::optional<Text> SaveRecord(int group, const Text& file, const BookRecord& record);
  bool DeleteRecord(int group, const Text& file);
  // Moves a readable record to another group under a name free there.
  std::optional<Text> MoveRecord(int from, const Text& file, int to);
  // A "■" file that cannot be read as a record, deleted or moved to another group as it stands,
  // bytes and all; neither is a step that Undo takes back.
  bool DeleteUnreadable(int group, const Text& file);
  std::optional<Text> MoveUnreadable(int from, const Text& file, int to);

  // Writes the records as new files of the group, or of a new group of `newGroupName` when
  // `group` is 0, as one step: when any file cannot be written, everything written is taken
  // back. The records are written whole into a staging folder of the import's own first, with a
  // journal naming their group, and only then moved into the group, so a kill leaves all of them
  // or none once the next start has finished the move. A record whose name another copy took
  // meanwhile gets a free one. The group written to.
  std::optional<int> ImportRecords(int group, const Text& newGroupName,
                                   const std::vector<BookRecord>& records);

  bool CanUndo() const { return !steps_.empty(); }
  bool Undo();

 private:
  struct Before {
    std::filesystem::path path;
    std::optional<std::vector<Text>> lines;  // nothing: the file did not exist
  };
  using Step = std::vector<Before>;

  // Notes what the file holds now into the step, before the file is changed.
  void Remember(Step& step, const std::filesystem::path& path) const;
  bool WriteGroups(Step& step, const std::vector<AddressGroup>& groups);
  bool Delete(Step& step, const std::filesystem::path& path);
  void Commit(Step step);
  // Moves the staged records of the journal into their group, noting each record's path there;
  // false when one could not be moved.
  bool FinishImport(const std::filesystem::path& staging, const std::vector<Text>& journal,
                    std::vector<std::filesystem::path>& placed);
  void RecoverImports();
  void ClearStrayTemporaries() const;
  // Puts back what the step changed, last change first.
  bool Restore(const Step& step);

  std::filesystem::path root_;
  BookLock lock_;
  std::vector<AddressGroup> groups_;
  std::vector<Step> steps_;
};

}  // namespace pk
