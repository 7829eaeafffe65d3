#include "core/postal/postal_index.h"

#include <algorithm>

#include "core/text/kanji_number.h"

namespace pk {
namespace {

bool IsDash(char32_t c) {
  switch (c) {
    case U'-':
    case U'－':
    case U'‐':
    case U'−':
    case U'ー':
    case U'―':
    case U'〒':
    case U' ':
    case U'　':
      return true;
    default:
      return false;
  }
}

// Between the entries of the key text; no typed key holds it, so no match runs over two entries.
constexpr char32_t kEntryEnd = U'\n';
constexpr char32_t kNameEnd = U'\x1F';

}  // namespace

Text PostalSearchKey(TextView text) {
  Text key;
  key.reserve(text.size());
  Text numerals;
  for (char32_t c : text) {
    if (c == U' ' || c == U'　' || c == kEntryEnd || c == kNameEnd) continue;
    // The list writes the numbers of town names in kanji ("北十条西"); a user types either form.
    if (IsKanjiNumeral(c)) {
      numerals += c;
      continue;
    }
    if (!numerals.empty()) key += KanjiNumber(numerals);
    numerals.clear();
    if (c >= U'！' && c <= U'～') c = c - U'！' + U'!';
    if (c == U'ヶ') c = U'ケ';
    if (c == U'ヵ') c = U'カ';
    key += c;
  }
  if (!numerals.empty()) key += KanjiNumber(numerals);
  return key;
}

PostalQuery ReadPostalQuery(TextView typed) {
  PostalQuery query;
  std::string digits;
  bool only_digits = true;
  for (char32_t c : typed) {
    if (IsDash(c)) continue;
    if (c >= U'０' && c <= U'９') c = c - U'０' + U'0';
    if (c >= U'0' && c <= U'9') {
      digits += static_cast<char>(c);
    } else {
      only_digits = false;
      break;
    }
  }
  if (only_digits) {
    if (digits.size() >= 3) {
      query.kind = PostalQuery::Kind::Code;
      query.digits = digits;
    }
    return query;
  }
  query.key = PostalSearchKey(typed);
  if (!query.key.empty()) query.kind = PostalQuery::Kind::Address;
  return query;
}

PostalIndex::PostalIndex(PostalEntries entries) : entries_(std::move(entries)) {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const PostalEntry& a, const PostalEntry& b) { return a.code < b.code; });
  starts_.reserve(entries_.size());
  for (const PostalEntry& entry : entries_) {
    starts_.push_back(keys_.size());
    if (!entry.business.empty()) keys_ += PostalSearchKey(entry.business) + kNameEnd;
    keys_ += PostalSearchKey(entry.address);
    keys_ += kEntryEnd;
  }
}

std::vector<size_t> PostalIndex::Search(const PostalQuery& query) const {
  switch (query.kind) {
    case PostalQuery::Kind::Code:
      return FindCode(query.digits);
    case PostalQuery::Kind::Address:
      return FindAddress(query.key);
    case PostalQuery::Kind::None:
      break;
  }
  return {};
}

std::vector<size_t> PostalIndex::FindCode(std::string_view digits) const {
  const auto first =
      std::lower_bound(entries_.begin(), entries_.end(), digits,
                       [](const PostalEntry& entry, std::string_view d) { return entry.code < d; });
  std::vector<size_t> found;
  for (auto it = first; it != entries_.end() && it->code.starts_with(digits); ++it)
    found.push_back(static_cast<size_t>(it - entries_.begin()));
  return found;
}

std::vector<size_t> PostalIndex::FindAddress(TextView key) const {
  std::vector<size_t> found;
  if (key.empty()) return found;
  const TextView keys(keys_);
  size_t entry = 0;
  for (size_t at = keys.find(key); at != TextView::npos; at = keys.find(key, at + 1)) {
    // Hits come in order, so the entry holding one is found by walking on from the last.
    while (entry + 1 < starts_.size() && starts_[entry + 1] <= at) ++entry;
    found.push_back(entry);
    // The rest of this entry cannot add anything.
    at = (entry + 1 < starts_.size() ? starts_[entry + 1] : keys.size()) - 1;
  }
  // Towns are what is looked for most; the businesses that match too come after them.
  std::stable_partition(found.begin(), found.end(),
                        [this](size_t entry) { return entries_[entry].business.empty(); });
  return found;
}

}  // namespace pk
