#include "core/postal/postal_csv.h"

#include <algorithm>

#include "core/text/charset.h"
#include "core/text/cp932.h"

namespace pk {
namespace {

// Columns of the address list and of the business list.
constexpr size_t kTownColumns = 15;
constexpr size_t kTownCode = 2, kTownPrefecture = 6, kTownCity = 7, kTownName = 8;
constexpr size_t kOfficeColumns = 13;
constexpr size_t kOfficeName = 2, kOfficePrefecture = 3, kOfficeCity = 4, kOfficeTown = 5,
                 kOfficeStreet = 6, kOfficeCode = 7;

constexpr TextView kOpen = U"（", kClose = U"）";

std::vector<Text> SplitCsv(TextView line) {
  std::vector<Text> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char32_t c = line[i];
    if (c == U'"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == U'"') {
        fields.back() += U'"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == U',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string CodeOf(const Text& field) {
  std::string code;
  for (char32_t c : field) {
    if (c != U' ') code += static_cast<char>(c < 0x80 ? c : '?');
  }
  return IsPostalCode(code) ? code : std::string();
}

size_t Count(TextView text, TextView what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != TextView::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

bool EndsWith(TextView text, TextView end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A note in parentheses is dropped, but a building's floor ("（１階）") is part of the address.
Text WithoutNotes(TextView town) {
  Text out;
  while (!town.empty()) {
    const size_t open = town.find(kOpen);
    out += town.substr(0, open);
    if (open == TextView::npos) break;
    size_t close = town.find(kClose, open);
    if (close == TextView::npos) close = town.size();
    const TextView note = town.substr(open + 1, close - open - 1);
    if (EndsWith(note, U"階") && note.find(U'・') == TextView::npos) out += note;
    town.remove_prefix(std::min(town.size(), close + 1));
  }
  return out;
}

Text Decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return IsUtf8(bytes) ? FromUtf8(bytes) : DecodeCp932(bytes);
}

// Several notes of one town under one code come out as the same address: it is listed once.
void RemoveRepeats(PostalEntries& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PostalEntry& a, const PostalEntry& b) { return a.code < b.code; });
  PostalEntries kept;
  kept.reserve(entries.size());
  size_t run = 0;  // where the kept entries of the current code begin
  for (PostalEntry& entry : entries) {
    if (kept.empty() || kept.back().code != entry.code) run = kept.size();
    if (std::find(kept.begin() + static_cast<std::ptrdiff_t>(run), kept.end(), entry) == kept.end())
      kept.push_back(std::move(entry));
  }
  entries = std::move(kept);
}

}  // namespace

Text AddressTown(TextView town) {
  if (town == U"以下に掲載がない場合" || EndsWith(town, U"の次に番地がくる場合")) return {};
  if (EndsWith(town, U"一円") && town != U"一円") return {};
  return WithoutNotes(town);
}

PostalCsv ReadJapanPostCsv(std::string_view bytes) {
  const Text text = Decode(bytes);
  PostalCsv out;
  // The older town list splits a long town over records of the same code; the parenthesis it
  // leaves open says that more follows.
  std::string pending_code;
  Text pending_place, pending_town;
  auto finish_town = [&] {
    if (pending_code.empty()) return;
    out.entries.push_back({pending_code, pending_place + AddressTown(pending_town), {}});
    pending_code.clear();
  };
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == Text::npos) end = text.size();
    TextView line(text.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    const std::vector<Text> fields = SplitCsv(line);
    if (fields.size() >= kTownColumns && !CodeOf(fields[kTownCode]).empty()) {
      const std::string code = CodeOf(fields[kTownCode]);
      const Text& town = fields[kTownName];
      if (code == pending_code && Count(pending_town, kOpen) > Count(pending_town, kClose)) {
        pending_town += town;
        continue;
      }
      finish_town();
      out.kind = PostalCsvKind::Towns;
      pending_code = code;
      pending_place = fields[kTownPrefecture] + fields[kTownCity];
      pending_town = town;
    } else if (fields.size() == kOfficeColumns && !CodeOf(fields[kOfficeCode]).empty()) {
      out.kind = PostalCsvKind::Offices;
      out.entries.push_back({CodeOf(fields[kOfficeCode]),
                             fields[kOfficePrefecture] + fields[kOfficeCity] + fields[kOfficeTown] +
                                 fields[kOfficeStreet],
                             fields[kOfficeName]});
    }
  }
  finish_town();
  RemoveRepeats(out.entries);
  return out;
}

}  // namespace pk
