#include "core/book/address_book.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/card/honorific.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "core/text/stored_text.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// A file name in pkAddNList.sys is at most a few hundred bytes.
constexpr size_t kNameLineCap = 1024;
// More lines than any record or hand-over holds; the byte cap binds first in practice.
constexpr size_t kRecordLineCap = 100000;

// A letter as the file list compares it: ASCII and full-width Latin letters in upper case.
char32_t WithoutCase(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  if (c >= U'ａ' && c <= U'ｚ') return c - U'ａ' + U'Ａ';
  return c;
}

// A file name as the file system holds it, when it is valid UTF-8.
std::optional<Text> NameOf(const fs::path& path) {
  const std::string bytes = path.filename().string();
  Text name = FromUtf8(bytes);
  if (ToUtf8(name) != bytes) return std::nullopt;
  return name;
}

bool IsPlainFileName(TextView name) {
  if (name.empty() || name.find(U"..") != TextView::npos) return false;
  return std::none_of(name.begin(), name.end(),
                      [](char32_t c) { return c == U'/' || c == U'\\' || c < 0x20 || c == 0x7F; });
}

Text Numbered(size_t n) {
  return FromUtf8(std::to_string(n));
}

Text WithoutEndBlanks(TextView text) {
  const auto blank = [](char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return Text(text);
}

// The joint names after name 2 among a record's filler lines, numbered from 2 in turn.
std::vector<JointName> JointNamesIn(std::span<const Text> filler) {
  std::vector<JointName> names;
  for (const Text& line : filler) {
    const Text name_key = Text(kJointNameKey) + Numbered(names.size() + 2) + U"=";
    if (line.starts_with(name_key) && names.size() < kMostJointNames) {
      names.push_back({DecodeTextLine(TextView(line).substr(name_key.size())), Text(U"様")});
      continue;
    }
    const Text honorific_key =
        Text(kJointNameKey) + Numbered(names.size() + 1) + Text(kJointHonorificKey);
    if (names.empty() || !line.starts_with(honorific_key)) continue;
    const Text honorific =
        WithoutEndBlanks(DecodeTextLine(TextView(line).substr(honorific_key.size())));
    names.back().honorific =
        honorific == kNoJointHonorific || honorific == U"（なし）" ? Text() : honorific;
  }
  std::erase_if(names, [](const JointName& joint) { return WithoutEndBlanks(joint.name).empty(); });
  return names;
}

}  // namespace

// A name without its honorific line takes "様", one whose honorific reads "なし" takes none.
std::vector<JointName> JointNamesFromLines(const std::vector<Text>& lines) {
  return JointNamesIn(lines);
}

std::vector<Text> JointNameLines(const std::vector<JointName>& joints) {
  std::vector<Text> lines;
  for (size_t i = 0; i < joints.size() && i < kMostJointNames; ++i) {
    const Text key = Text(kJointNameKey) + Numbered(i + 2);
    lines.push_back(key + U"=" + EncodeTextLine(joints[i].name));
    lines.push_back(key + Text(kJointHonorificKey) +
                    (joints[i].honorific.empty() ? Text(kNoJointHonorific)
                                                 : EncodeTextLine(joints[i].honorific)));
  }
  return lines;
}

AddressRecord ParseAddressRecord(const std::vector<Text>& lines, size_t first) {
  const auto line = [&](size_t k) -> const Text* {
    return first + k < lines.size() ? &lines[first + k] : nullptr;
  };
  AddressRecord record;
  for (size_t k = 0; k < record.Text1.size(); ++k)
    if (const Text* field = line(k)) record.Text1[k] = DecodeTextLine(*field);

  size_t next = record.Text1.size();
  if (const Text* sixth = line(5); sixth && *sixth == TextEnd) {
    // A sixth line "[TextEnd]" closes a record written with five fields: it is no name.
    record.Text1[5].clear();
  } else {
    while (line(next) && *line(next) != TextEnd) ++next;
    if (first + record.Text1.size() < lines.size())
      record.jointNames = JointNamesIn(
          std::span(lines).subspan(first + record.Text1.size(), next - record.Text1.size()));
    if (!line(next)) return record;
    ++next;
  }
  for (size_t h = 0; h < record.ComboKeisyou.size(); ++h)
    if (const Text* honorific = line(next + h))
      record.ComboKeisyou[h] = HonorificOfLine(*honorific);
  return record;
}

std::optional<HandOver> ReadHandOver(const fs::path& dataFolder) {
  const auto lines = ReadFirstLines(dataFolder / "add5.sys", kAddressBookFileCap, kRecordLineCap);
  if (!lines) return std::nullopt;
  HandOver hand_over;
  if (lines->size() > 0)
    hand_over.BatchSource =
        static_cast<std::uint8_t>(WholeNumber(LeadingNumber((*lines)[0]), 0, 255).value_or(0));
  if (lines->size() > 1)
    hand_over.group = static_cast<int>(
        WholeNumber(LeadingNumber((*lines)[1]), -999999999, 999999999).value_or(0));
  hand_over.record = ParseAddressRecord(*lines, 2);
  return hand_over;
}

fs::path VersionMarker(const fs::path& dataFolder) {
  return dataFolder / ("add" + std::to_string(MajorVersion) + "L.ini");
}

fs::path GroupFolder(const fs::path& addressBookFolder, int group) {
  return addressBookFolder / "Add_Data" / ("Gro" + std::to_string(group));
}

bool GroupNameLess(TextView a, TextView b) {
  const auto [at_a, at_b] =
      std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                    [](char32_t x, char32_t y) { return WithoutCase(x) == WithoutCase(y); });
  if (at_a != a.end() && at_b != b.end() && WithoutCase(*at_a) != WithoutCase(*at_b))
    return WithoutCase(*at_a) < WithoutCase(*at_b);
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<Text> ListGroupFiles(const fs::path& folder) {
  std::vector<Text> names;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return names;
  for (const fs::directory_entry& entry : entries) {
    // The entry knows its type from the listing itself, so no file is looked up again.
    std::error_code status_error;
    if (entry.is_symlink(status_error) || !entry.is_regular_file(status_error)) continue;
    const auto name = NameOf(entry.path());
    if (name && name->starts_with(RecordMark)) names.push_back(*name);
  }
  std::sort(names.begin(), names.end(), GroupNameLess);
  return names;
}

std::vector<Text> ReadNameList(const fs::path& dataFolder, size_t count) {
  if (count == 0) return {};
  auto lines = ReadFirstLines(dataFolder / "pkAddNList.sys", count * kNameLineCap, count);
  return lines ? std::move(*lines) : std::vector<Text>{};
}

std::optional<fs::path> RecordFileIn(const fs::path& folder, TextView name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  fs::path path = folder / fs::path(ToUtf8(name));
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path, error))) return std::nullopt;
  return path;
}

std::optional<AddressRecord> ReadAddressRecord(const fs::path& folder, TextView name) {
  const auto path = RecordFileIn(folder, name);
  if (!path) return std::nullopt;
  const auto lines = ReadFirstLines(*path, kAddressBookFileCap, kRecordLineCap);
  if (!lines) return std::nullopt;
  return ParseAddressRecord(*lines);
}

namespace {

// The keys of the book's own lines, in BookField order.
constexpr std::array<TextView, kBookFieldCount> kFieldKeys = {
    U"Yomi1=",     U"Yomi2=", U"Kaisya=", U"KaisyaYomi=", U"Busyo=",
    U"BusyoYomi=", U"Tel=",   U"Mail=",   U"Memo="};
constexpr TextView kStatusKey = U"Status";
constexpr char32_t kUndecodable = 0xFFFD;

// "Status2027=喪中": the year and the status, when the line is one.
std::optional<std::pair<int, Text>> StatusLine(TextView line) {
  if (!line.starts_with(kStatusKey)) return std::nullopt;
  const size_t equals = line.find(U'=');
  if (equals == TextView::npos) return std::nullopt;
  const TextView year = line.substr(kStatusKey.size(), equals - kStatusKey.size());
  if (year.empty() || year.size() > 4 || !std::all_of(year.begin(), year.end(), IsDigit))
    return std::nullopt;
  return std::pair{std::stoi(ToUtf8(year)), DecodeTextLine(line.substr(equals + 1))};
}

// Takes one filler line into the record: a book field, a status or another line.
void TakeFillerLine(BookRecord& record, const Text& line) {
  for (size_t k = 0; k < kFieldKeys.size(); ++k)
    if (line.starts_with(kFieldKeys[k])) {
      record.fields[k] = DecodeTextLine(TextView(line).substr(kFieldKeys[k].size()));
      return;
    }
  if (auto status = StatusLine(line)) {
    record.status[status->first] = std::move(status->second);
    return;
  }
  if (!line.empty()) record.other.push_back(line);
}

}  // namespace

Text WithoutControlCharacters(TextView value) {
  Text out;
  out.reserve(value.size());
  for (char32_t c : value) {
    if (c == U'\t')
      out += U' ';
    else if (c >= 0x20 && (c < 0x7F || c > 0x9F))
      out += c;
  }
  return out;
}

Text WithoutEndMarker(TextView value) {
  return value == TextEnd ? Text(U"［TextEnd］") : Text(value);
}

std::vector<Text> BookRecordLines(const BookRecord& record) {
  const auto stored = [](TextView value) {
    return EncodeTextLine(WithoutControlCharacters(value));
  };
  std::vector<Text> lines;
  for (const Text& field : record.address.Text1) lines.push_back(WithoutEndMarker(stored(field)));
  for (size_t k = 0; k < kFieldKeys.size(); ++k)
    if (!record.fields[k].empty()) lines.push_back(Text(kFieldKeys[k]) + stored(record.fields[k]));
  for (const auto& [year, status] : record.status)
    if (!status.empty())
      lines.push_back(Text(kStatusKey) + FromUtf8(std::to_string(year)) + U"=" + stored(status));
  for (const Text& line : record.other) lines.push_back(WithoutControlCharacters(line));
  lines.emplace_back(TextEnd);
  for (const Text& honorific : record.address.ComboKeisyou)
    lines.push_back(HonorificLine(WithoutControlCharacters(honorific)));
  return lines;
}

std::optional<BookRecord> ParseBookRecord(const std::vector<Text>& lines, size_t first) {
  if (first > lines.size()) return std::nullopt;
  const auto body =
      std::vector<Text>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
  for (const Text& line : body)
    if (line.find(kUndecodable) != Text::npos) return std::nullopt;
  // The end the window finds: a sixth line "[TextEnd]", or the first one after the six fields.
  auto end = body.end();
  if (body.size() > 5 && body[5] == TextEnd)
    end = body.begin() + 5;
  else if (body.size() > 6)
    end = std::find(body.begin() + 6, body.end(), TextEnd);
  if (end == body.end()) return std::nullopt;

  BookRecord record;
  record.address = ParseAddressRecord(body);
  const auto fieldEnd = body.begin() + std::min<std::ptrdiff_t>(6, end - body.begin());
  for (auto line = fieldEnd; line != end; ++line) TakeFillerLine(record, *line);
  return record;
}

std::optional<BookRecord> ReadBookRecord(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path, error))) return std::nullopt;
  const auto size = fs::file_size(path, error);
  if (error || size > kAddressBookFileCap) return std::nullopt;
  const auto lines = ReadFirstLines(path, kAddressBookFileCap, kRecordLineCap);
  if (!lines) return std::nullopt;
  return ParseBookRecord(*lines);
}

Text NewRecordName(const std::vector<Text>& taken) {
  long long highest = 0;
  for (const Text& name : taken) {
    if (!name.starts_with(RecordMark)) continue;
    const TextView number = TextView(name).substr(RecordMark.size());
    if (number.empty() || number.size() > 12 || !std::all_of(number.begin(), number.end(), IsDigit))
      continue;
    highest = std::max(highest, std::stoll(ToUtf8(number)));
  }
  std::string number = std::to_string(highest + 1);
  if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
  return Text(RecordMark) + FromUtf8(number);
}

std::vector<Text> HandOverLines(std::uint8_t batchSource, int group, const BookRecord& record) {
  std::vector<Text> lines = {FromUtf8(std::to_string(batchSource)),
                             FromUtf8(std::to_string(group))};
  const std::vector<Text> body = BookRecordLines(record);
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

std::vector<Text> PrintedRecordsLines(const PrintedRecords& printed) {
  std::vector<Text> lines = {Numbered(static_cast<size_t>(std::max(printed.group, 0)))};
  lines.insert(lines.end(), printed.files.begin(), printed.files.end());
  return lines;
}

PrintedRecords ParsePrintedRecords(const std::vector<Text>& lines) {
  PrintedRecords printed;
  if (lines.empty()) return printed;
  printed.group = static_cast<int>(WholeNumber(LeadingNumber(lines[0]), 0, 999999999).value_or(0));
  for (size_t i = 1; i < lines.size(); ++i)
    if (IsPlainFileName(lines[i])) printed.files.push_back(lines[i]);
  return printed;
}

fs::path SenderFolder(const fs::path& addressBookFolder, bool vertical) {
  return addressBookFolder / "Add_Data" /
         fs::path(ToUtf8(vertical ? U"♪Tovari_差出人縦" : U"♪Tovari_差出人横"));
}

}  // namespace pk
