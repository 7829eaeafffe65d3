#pragma once

#include <array>

#include "core/text/text.h"

namespace pk {

// Paper codes are 16-bit numbers on the printer's side.
inline constexpr int kLargestPaperCode = 32767;

// The print dialog's feed list: these entries, which every printer offers, and after them the
// printer's own papers. An entry's place in the list is its feed mode.
inline constexpr std::array<TextView, 4> kFixedFeedEntries{U"000 Auto-1", U"000 Auto-2",
                                                           U"000 Auto-3", U"000 NoSetting"};
inline constexpr int kFeedAuto1 = 0;
inline constexpr int kFeedAuto2 = 1;
inline constexpr int kFeedAuto3 = 2;
inline constexpr int kFeedNoSetting = 3;
// The feed mode of the printer's first paper; every printer paper is printed alike.
inline constexpr int kFeedPrinterPaper = 4;

// The feed mode an entry's text chooses: its place among the fixed entries, or a printer paper's.
int FeedModeOf(TextView entry);

// A printer paper as the feed list shows it: its code in at least three digits, a blank and its
// name ("009 A4").
Text PaperFeedEntry(int code, TextView name);

// The printer paper code that begins a feed entry ("009 A4" gives 9); 0 when the entry begins
// with no code, or with a number no paper code can be.
int FeedEntryCode(TextView entry);

}  // namespace pk
