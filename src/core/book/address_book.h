#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "core/card/address_entry.h"
#include "core/text/text.h"
#include "core/text/version.h"

namespace pk {

// Record files of a group begin with this mark; the field block of a record ends with TextEnd.
inline constexpr TextView RecordMark = U"■";
inline constexpr TextView TextEnd = U"[TextEnd]";

// At most this much of a file from the address book is read: a record is a few hundred bytes,
// so a huge or foreign file costs no more than this.
inline constexpr size_t kAddressBookFileCap = size_t{256} * 1024;

// One address of the address book: the six addressee fields and the two honorifics.
struct AddressRecord {
  std::array<Text, 6> Text1;
  std::array<Text, 2> ComboKeisyou{Text(U"様"), Text(U"様")};
  std::vector<JointName> jointNames;
};

// Reads a record from its lines, starting at `first`: six field lines ("#$%&" is a comma),
// filler up to "[TextEnd]", then two honorific lines ("-" none, empty or missing "様"). Missing
// field lines are empty; without "[TextEnd]" both honorifics are "様". The filler's
// "Renmei2=..." lines, in turn from 2, are the joint names after name 2, each with the honorific
// of its "Renmei2Keisyou=..." line ("なし" none, "様" when the line is missing).
AddressRecord ParseAddressRecord(const std::vector<Text>& lines, size_t first = 0);

// The filler lines of the joint names after name 2: "Renmei2=花子", "Renmei2Keisyou=様".
inline constexpr TextView kJointNameKey = U"Renmei";
inline constexpr TextView kJointHonorificKey = U"Keisyou=";
inline constexpr TextView kNoJointHonorific = U"なし";

// The joint names after name 2 of the window's own document, kept beside tovari.ini in
// "tovariR.ini" as a record's filler keeps them, so the settings file keeps its lines.
std::vector<Text> JointNameLines(const std::vector<JointName>& joints);
std::vector<JointName> JointNamesFromLines(const std::vector<Text>& lines);

// add5.sys, the address book's hand-over: the batch source, the group and the address to show.
struct HandOver {
  std::uint8_t BatchSource = 0;
  int group = 0;
  AddressRecord record;
};
// Nothing when the file cannot be read. A batch source outside 0 to 255 counts as 0.
std::optional<HandOver> ReadHandOver(const std::filesystem::path& dataFolder);

// add5p.sys, the window's word back after a batch printed: the group and those of its record
// files that were printed, so that the address book can mark them sent.
inline constexpr const char* kPrintedFileName = "add5p.sys";
struct PrintedRecords {
  int group = 0;
  std::vector<Text> files;
};
std::vector<Text> PrintedRecordsLines(const PrintedRecords& printed);
PrintedRecords ParsePrintedRecords(const std::vector<Text>& lines);

// The file whose presence says that the address book of this version is installed.
std::filesystem::path VersionMarker(const std::filesystem::path& dataFolder);

// The folder of group n below the address book's folder ("Add_Data/Gro3").
std::filesystem::path GroupFolder(const std::filesystem::path& addressBookFolder, int group);

// The order of the group list, as the file list sorts: ascending by name, character by character
// with letters compared without case ("■1", "■10", "■2"); names that differ only in case fall
// back to plain code-point order, so the order is total.
bool GroupNameLess(TextView a, TextView b);

// The record files of a group folder: the regular files (never links) whose names begin with
// "■", in GroupNameLess order. Empty when the folder cannot be listed.
std::vector<Text> ListGroupFiles(const std::filesystem::path& folder);

// pkAddNList.sys: its first `count` lines, the file names in the address book's order.
std::vector<Text> ReadNameList(const std::filesystem::path& dataFolder, size_t count);

// The record file `name` directly inside `folder`: nothing when the name holds a path separator,
// "..", a control character, or names no regular file there (a link counts as none).
std::optional<std::filesystem::path> RecordFileIn(const std::filesystem::path& folder,
                                                  TextView name);

// Reads the record file `name` of the group folder; nothing when RecordFileIn refuses it or it
// cannot be read.
std::optional<AddressRecord> ReadAddressRecord(const std::filesystem::path& folder, TextView name);

// The address book's own fields of a record, kept in the lines before "[TextEnd]" that the
// window skips over: one "key=value" line each, the value stored as a text line.
enum class BookField {
  Reading1,
  Reading2,
  Company,
  CompanyReading,
  Department,
  DepartmentReading,
  Telephone,
  Mail,
  Memo,
};
inline constexpr size_t kBookFieldCount = 9;

// A record as the address book keeps it: the address the window reads, the book's own fields,
// the sending status of each year ("送付済", "受取済", "喪中", "送付しない"...), and any other
// filler lines, kept as they stand so that writing the record back loses nothing.
struct BookRecord {
  AddressRecord address;
  std::array<Text, kBookFieldCount> fields;
  std::map<int, Text> status;
  std::vector<Text> other;
  Text& Field(BookField field) { return fields[static_cast<size_t>(field)]; }
  const Text& Field(BookField field) const { return fields[static_cast<size_t>(field)]; }
};

// A value without control characters, which no record line may hold (a lone CR would end it);
// a tab becomes a blank.
Text WithoutControlCharacters(TextView value);
// A value that would read as the end of the field block, "[TextEnd]", written with full-width
// brackets; any other value as it stands.
Text WithoutEndMarker(TextView value);

// A record's lines: six fields, the book's own lines, the other filler, "[TextEnd]", the two
// honorifics ("-" for none). Every value is written without control characters and every field
// without the end marker, so the record reads back with its field block whole.
std::vector<Text> BookRecordLines(const BookRecord& record);

// Reads a record the address book may write back: nothing when its bytes are not all code page
// 932 or it has no "[TextEnd]" (a foreign file); empty filler lines are dropped.
std::optional<BookRecord> ParseBookRecord(const std::vector<Text>& lines, size_t first = 0);

// Reads a record file of a group folder for the address book; nothing when it is no regular
// file, is larger than a record can be, or ParseBookRecord refuses it.
std::optional<BookRecord> ReadBookRecord(const std::filesystem::path& path);

// The name of a new record file: "■" and a number one above the highest "■" + number there is.
Text NewRecordName(const std::vector<Text>& taken);

// add5.sys as the address book writes it before starting the window.
std::vector<Text> HandOverLines(std::uint8_t batchSource, int group, const BookRecord& record);

// The folders of the saved senders, one per writing direction.
std::filesystem::path SenderFolder(const std::filesystem::path& addressBookFolder, bool vertical);

}  // namespace pk
