#include "core/postal/postal_skk.h"

#include "core/text/charset.h"

namespace pk {
namespace {

constexpr TextView kBusinessMark = U" @ ";

void ReadLine(TextView line, PostalEntries& out) {
  if (line.empty() || line.front() == U';') return;
  const size_t blank = line.find(U' ');
  if (blank == TextView::npos) return;
  const std::string code(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(blank));
  if (!IsPostalCode(code)) return;
  TextView candidates = line.substr(blank + 1);
  if (candidates.empty() || candidates.front() != U'/') return;
  candidates.remove_prefix(1);
  while (!candidates.empty()) {
    const size_t slash = candidates.find(U'/');
    TextView candidate = candidates.substr(0, slash);
    candidates.remove_prefix(slash == TextView::npos ? candidates.size() : slash + 1);
    // A candidate may carry a note after ";"; it is no part of the address.
    candidate = candidate.substr(0, candidate.find(U';'));
    if (candidate.empty()) continue;
    const size_t mark = candidate.find(kBusinessMark);
    if (mark == TextView::npos) {
      out.push_back({code, Text(candidate), {}});
    } else {
      out.push_back({code, Text(candidate.substr(mark + kBusinessMark.size())),
                     Text(candidate.substr(0, mark))});
    }
  }
}

}  // namespace

PostalEntries ReadSkkZipcode(std::string_view eucBytes) {
  const Text text = DecodeCharset(eucBytes, "EUC-JISX0213");
  PostalEntries out;
  out.reserve(text.size() / 24);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == Text::npos) end = text.size();
    TextView line(text.data() + start, end - start);
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    ReadLine(line, out);
    start = end + 1;
  }
  return out;
}

}  // namespace pk
