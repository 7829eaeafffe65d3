/*
 * Maps feed-list entries to feed modes and printer paper codes; an entry made by PaperFeedEntry
 * begins with the digits that FeedEntryCode reads back.
 */
#include "core/card/feed_entry.h"

#include <algorithm>
#include <string>

namespace pk {

int FeedModeOf(TextView entry) {
  const auto fixed = std::find(kFixedFeedEntries.begin(), kFixedFeedEntries.end(), entry);
  return fixed == kFixedFeedEntries.end() ? kFeedPrinterPaper
                                          : static_cast<int>(fixed - kFixedFeedEntries.begin());
}

Text PaperFeedEntry(int code, TextView name) {
  std::string digits = std::to_string(code);
  // Pads to three digits, so code 9 gives "009", while 1234 stays four digits.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return FromUtf8(digits) + U" " + Text(name);
}

int FeedEntryCode(TextView entry) {
  const TextView digits = entry.substr(0, entry.find(U' '));
  if (digits.empty()) return 0;
  int code = 0;
  for (const char32_t c : digits) {
    if (c < U'0' || c > U'9') return 0;
    code = code * 10 + static_cast<int>(c - U'0');
    // Stops as soon as the number passes the largest code, so a long digit run cannot overflow
    // int.
    if (code > kLargestPaperCode) return 0;
  }
  return code;
}

}  // namespace pk
