#include "companions/pkadd/book_store.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/text/damaged_file.h"
#include "core/text/line_file.h"
#include "core/text/safe_write.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// The undo history is kept for the session, up to this many steps.
constexpr size_t kUndoSteps = 100;

bool IsRecordFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

// An import writes its records into a staging folder of its own beside the groups before they
// go into their group, and its journal: the group's number, the name of a group made for the
// import (empty for none), then the names of the records. The journal is written once every
// record is whole.
constexpr std::string_view kStagingPrefix = ".pk-import";

std::optional<fs::path> NewStagingFolder(const fs::path& root) {
  std::string folder = (root / "Add_Data" / (std::string(kStagingPrefix) + "-XXXXXX")).string();
  if (!::mkdtemp(folder.data())) return std::nullopt;
  return fs::path(folder);
}
bool IsStagingFolder(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.path().filename().string().starts_with(kStagingPrefix) &&
         entry.is_directory(error) && !entry.is_symlink(error);
}
fs::path JournalOf(const fs::path& staging) {
  return staging / "journal";
}

// The temporaries our own safe writes make: ".pk-" and ".tmp" around a random part.
bool IsOurTemporary(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.starts_with(".pk-") && name.ends_with(".tmp");
}

}  // namespace

BookStore::BookStore(fs::path addressBookFolder)
    : root_(std::move(addressBookFolder)), lock_(root_ / "Add_Data" / ".kasane-in-use") {}

bool BookStore::LoadGroups() {
  std::error_code error;
  fs::create_directories(root_ / "Add_Data", error);
  if (lock_.TakeAlone()) {
    RecoverImports();
    ClearStrayTemporaries();
    lock_.Share();
  }
  if (const auto lines = ReadLines(GroupListFile(root_))) {
    groups_ = ParseGroupList(*lines);
    if (!groups_.empty()) return true;
  }
  fs::create_directories(FolderOf(1), error);
  groups_ = {{1, U"グループ1"}};
  return WriteLines(GroupListFile(root_), GroupListLines(groups_));
}

fs::path BookStore::FolderOf(int group) const {
  return GroupFolder(root_, group);
}

std::vector<BookEntry> BookStore::LoadGroup(int group) const {
  std::vector<BookEntry> entries;
  const fs::path folder = FolderOf(group);
  for (Text& name : ListGroupFiles(folder)) {
    BookEntry entry{std::move(name), std::nullopt};
    if (const auto path = RecordFileIn(folder, entry.file)) entry.record = ReadBookRecord(*path);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<int> BookStore::AddGroup(const Text& name) {
  const int number = FreeGroupNumber(root_, groups_);
  std::error_code error;
  if (number == 0 || !fs::create_directories(FolderOf(number), error)) return std::nullopt;
  std::vector<AddressGroup> groups = groups_;
  groups.push_back({number, name});
  Step step;
  const bool written = WriteGroups(step, groups);
  Commit(std::move(step));
  if (!written) return std::nullopt;
  return number;
}

bool BookStore::RenameGroup(int group, const Text& name) {
  std::vector<AddressGroup> groups = groups_;
  for (AddressGroup& g : groups)
    if (g.number == group) g.name = name;
  Step step;
  const bool written = WriteGroups(step, groups);
  Commit(std::move(step));
  return written;
}

bool BookStore::DeleteGroup(int group) {
  Step step;
  bool done = true;
  for (const BookEntry& entry : LoadGroup(group))
    if (entry.record) done = Delete(step, FolderOf(group) / ToUtf8(entry.file)) && done;
  std::vector<AddressGroup> groups = groups_;
  std::erase_if(groups, [group](const AddressGroup& g) { return g.number == group; });
  done = done && WriteGroups(step, groups);
  Commit(std::move(step));
  return done;
}

std::optional<Text> BookStore::SaveRecord(int group, const Text& file, const BookRecord& record) {
  const fs::path folder = FolderOf(group);
  const Text name = file.empty() ? NewRecordName(ListGroupFiles(folder)) : file;
  const auto path =
      file.empty() ? std::optional(folder / ToUtf8(name)) : RecordFileIn(folder, name);
  // A file that is no longer a readable record of ours is not written over.
  if (!path || (!file.empty() && !ReadBookRecord(*path))) return std::nullopt;
  Step step;
  Remember(step, *path);
  const bool written = WriteLines(*path, BookRecordLines(record));
  Commit(std::move(step));
  if (!written) return std::nullopt;
  return name;
}

bool BookStore::DeleteRecord(int group, const Text& file) {
  const auto path = RecordFileIn(FolderOf(group), file);
  if (!path || !ReadBookRecord(*path)) return false;
  Step step;
  const bool deleted = Delete(step, *path);
  Commit(std::move(step));
  return deleted;
}

std::optional<Text> BookStore::MoveRecord(int from, const Text& file, int to) {
  const auto source = RecordFileIn(FolderOf(from), file);
  if (from == to || !source) return std::nullopt;
  const auto record = ReadBookRecord(*source);
  if (!record) return std::nullopt;
  std::error_code error;
  fs::create_directories(FolderOf(to), error);
  const Text name = NewRecordName(ListGroupFiles(FolderOf(to)));
  const fs::path target = FolderOf(to) / ToUtf8(name);
  Step step;
  Remember(step, target);
  // The copy is whole before the original goes, so a failure keeps the record somewhere.
  const bool moved = WriteLines(target, BookRecordLines(*record)) && Delete(step, *source);
  Commit(std::move(step));
  if (!moved) return std::nullopt;
  return name;
}

bool BookStore::DeleteUnreadable(int group, const Text& file) {
  const auto path = RecordFileIn(FolderOf(group), file);
  std::error_code error;
  return path && !ReadBookRecord(*path) && fs::remove(*path, error);
}

std::optional<Text> BookStore::MoveUnreadable(int from, const Text& file, int to) {
  const auto source = RecordFileIn(FolderOf(from), file);
  if (from == to || !source || ReadBookRecord(*source)) return std::nullopt;
  std::error_code error;
  fs::create_directories(FolderOf(to), error);
  const Text name = NewRecordName(ListGroupFiles(FolderOf(to)));
  // A second name first, which fails rather than replace a file that took the name meanwhile;
  // the old name goes once the file stands under the new one.
  fs::create_hard_link(*source, FolderOf(to) / ToUtf8(name), error);
  if (error || !fs::remove(*source, error)) return std::nullopt;
  return name;
}

std::optional<int> BookStore::ImportRecords(int group, const Text& newGroupName,
                                            const std::vector<BookRecord>& records) {
  // A store that never loaded the groups holds the book as well while it imports.
  lock_.Share();
  const bool newGroup = group == 0;
  if (newGroup) group = FreeGroupNumber(root_, groups_);
  if (group == 0) return std::nullopt;
  const auto staging = NewStagingFolder(root_);
  if (!staging) return std::nullopt;
  std::vector<std::pair<fs::path, std::string>> files;
  std::vector<Text> journal = {FromUtf8(std::to_string(group)), newGroup ? newGroupName : Text()};
  Text name = NewRecordName(ListGroupFiles(FolderOf(group)));
  for (const BookRecord& record : records) {
    files.emplace_back(ToUtf8(name), LinesBytes(BookRecordLines(record)));
    journal.push_back(name);
    name = NewRecordName({name});
  }
  std::error_code error;
  if (!WriteNewFilesSafely(*staging, files) || !WriteLines(JournalOf(*staging), journal)) {
    fs::remove_all(*staging, error);
    return std::nullopt;
  }
  Step step;
  if (newGroup) Remember(step, GroupListFile(root_));
  std::vector<fs::path> placed;
  const bool finished = FinishImport(*staging, journal, placed);
  // The files are new: undoing the import removes them.
  for (const fs::path& path : placed) step.push_back({path, std::nullopt});
  if (!finished) {
    Restore(step);
    // A group made for the import goes with it; its folder is removed only when empty.
    if (newGroup) fs::remove(FolderOf(group), error);
    fs::remove_all(*staging, error);
    return std::nullopt;
  }
  Commit(std::move(step));
  return group;
}

bool BookStore::FinishImport(const fs::path& staging, const std::vector<Text>& journal,
                             std::vector<fs::path>& placed) {
  if (journal.size() < 2) return false;
  const int group = std::atoi(ToUtf8(journal[0]).c_str());
  if (group <= 0) return false;
  const fs::path folder = FolderOf(group);
  std::error_code error;
  fs::create_directories(folder, error);
  const bool listed = std::any_of(groups_.begin(), groups_.end(),
                                  [group](const AddressGroup& g) { return g.number == group; });
  if (!listed) {
    std::vector<AddressGroup> groups = groups_;
    groups.push_back({group, journal[1].empty() ? Text(U"読み込んだ宛先") : journal[1]});
    Step ignored;
    if (!WriteGroups(ignored, groups)) return false;
  }
  // The next name free in the group, found only once a journal's name is taken there.
  Text spare;
  for (size_t k = 2; k < journal.size(); ++k) {
    const fs::path source = staging / ToUtf8(journal[k]);
    // A record moved before the cut stands in the group already.
    if (!fs::exists(source, error)) continue;
    Text name = journal[k];
    int moved = RenameWithoutReplacing(source, folder / ToUtf8(name));
    for (int attempt = 0; moved == EEXIST && attempt < 100; ++attempt) {
      name = spare.empty() ? NewRecordName(ListGroupFiles(folder)) : spare;
      moved = RenameWithoutReplacing(source, folder / ToUtf8(name));
      spare = moved == EEXIST ? Text() : NewRecordName({name});
    }
    if (moved != 0) return false;
    placed.push_back(folder / ToUtf8(name));
  }
  fs::remove_all(staging, error);
  return true;
}

void BookStore::RecoverImports() {
  std::error_code error;
  std::vector<fs::path> cutOff;
  for (fs::directory_iterator entry(root_ / "Add_Data", error), end; !error && entry != end;
       entry.increment(error))
    if (IsStagingFolder(*entry)) cutOff.push_back(entry->path());
  if (cutOff.empty()) return;
  if (const auto lines = ReadLines(GroupListFile(root_))) groups_ = ParseGroupList(*lines);
  for (const fs::path& staging : cutOff) {
    // Without its journal the import had not written every record: nothing of it reached a
    // group. With it, every record is whole; one that cannot be moved now waits for a later start.
    const auto journal = ReadLines(JournalOf(staging));
    std::vector<fs::path> placed;
    if (!journal)
      fs::remove_all(staging, error);
    else
      FinishImport(staging, *journal, placed);
  }
}

void BookStore::ClearStrayTemporaries() const {
  std::error_code error;
  std::vector<fs::path> folders = {root_, root_ / "Add_Data"};
  for (fs::directory_iterator entry(root_ / "Add_Data", error), end; !error && entry != end;
       entry.increment(error))
    if (entry->is_directory(error) && !entry->is_symlink(error) && !IsStagingFolder(*entry))
      folders.push_back(entry->path());
  for (const fs::path& folder : folders)
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
      if (IsOurTemporary(entry->path()) && !entry->is_symlink(error))
        fs::remove(entry->path(), error);
}

bool BookStore::Undo() {
  if (steps_.empty()) return false;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  return Restore(step);
}

bool BookStore::Restore(const Step& step) {
  bool restored = true;
  for (auto before = step.rbegin(); before != step.rend(); ++before) {
    std::error_code error;
    if (before->lines)
      restored = WriteLines(before->path, *before->lines) && restored;
    else
      fs::remove(before->path, error);
  }
  if (const auto lines = ReadLines(GroupListFile(root_))) groups_ = ParseGroupList(*lines);
  return restored;
}

void BookStore::Remember(Step& step, const fs::path& path) const {
  step.push_back({path, IsRecordFile(path) ? ReadLines(path) : std::nullopt});
}

bool BookStore::WriteGroups(Step& step, const std::vector<AddressGroup>& groups) {
  const fs::path file = GroupListFile(root_);
  Remember(step, file);
  if (!WriteLines(file, GroupListLines(groups))) return false;
  groups_ = groups;
  return true;
}

bool BookStore::Delete(Step& step, const fs::path& path) {
  Remember(step, path);
  std::error_code error;
  return fs::remove(path, error);
}

void BookStore::Commit(Step step) {
  if (step.empty()) return;
  steps_.push_back(std::move(step));
  if (steps_.size() > kUndoSteps) steps_.erase(steps_.begin());
}

}  // namespace pk
