/*
 * Tests the mapping between paper-feed entries and feed modes. FeedModeOf gives a fixed entry's
 * index in kFixedFeedEntries as its mode, and kFeedPrinterPaper for any other text. PaperFeedEntry
 * builds an entry from a printer paper code and name, and FeedEntryCode reads that code back.
 */
#include "core/card/feed_entry.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(FeedEntry, AnEntrysPlaceAmongTheFixedOnesIsItsModeAndAnyOtherIsAPrinterPaper) {
  const struct {
    Text entry;
    int mode;
  } cases[] = {
      {U"000 Auto-1", kFeedAuto1},        {U"000 Auto-2", kFeedAuto2},
      {U"000 Auto-3", kFeedAuto3},        {U"000 NoSetting", kFeedNoSetting},
      {U"009 A4", kFeedPrinterPaper},     {U"Auto-1", kFeedPrinterPaper},
      {U"000 auto-1", kFeedPrinterPaper}, {U"", kFeedPrinterPaper},
  };
  // Only an exact match counts, so lower-case "auto-1", an entry missing the "000 " prefix and the
  // empty text all fall to kFeedPrinterPaper.
  for (const auto& c : cases) EXPECT_EQ(FeedModeOf(c.entry), c.mode) << ToUtf8(c.entry);
  for (size_t mode = 0; mode < kFixedFeedEntries.size(); ++mode)
    EXPECT_EQ(FeedModeOf(kFixedFeedEntries[mode]), static_cast<int>(mode));
}

TEST(FeedEntry, APrinterPaperShowsItsCodeInThreeDigitsAndReadsBackAsThatCode) {
  const struct {
    int code;
    Text name;
    Text entry;
  } cases[] = {
      {9, U"A4", U"009 A4"},
      {0, U"Custom", U"000 Custom"},
      {43, U"はがき", U"043 はがき"},
      {1043, U"Postcard 100 x 148 mm", U"1043 Postcard 100 x 148 mm"},
  };
  for (const auto& c : cases) {
    // The code is zero-padded to at least three digits, so 9 gives "009 A4", while 1043 keeps all
    // four digits.
    EXPECT_EQ(PaperFeedEntry(c.code, c.name), c.entry);
    EXPECT_EQ(FeedEntryCode(PaperFeedEntry(c.code, c.name)), c.code) << ToUtf8(c.entry);
    EXPECT_EQ(FeedModeOf(PaperFeedEntry(c.code, c.name)), kFeedPrinterPaper);
  }
}

}  // namespace
}  // namespace pk
