#pragma once

#include <QString>
#include <QStringList>

#include "core/card/feed_entry.h"

namespace pk {

// What the print dialog chose for a run: the feed entry (its index is the feed mode), the
// printer's postcard code and the copies.
struct PrintChoice {
  int feedMode = kFeedAuto1;
  QString feedEntry = QString::fromStdU32String(Text(kFixedFeedEntries[kFeedAuto1]));
  int postcardCode = 0;
  int copies = 1;
};

// The feed entries every printer offers, in list order: their index is the feed mode.
inline const QStringList& FixedFeedEntries() {
  static const QStringList entries = [] {
    QStringList fixed;
    for (const TextView entry : kFixedFeedEntries) fixed << QString::fromStdU32String(Text(entry));
    return fixed;
  }();
  return entries;
}

}  // namespace pk
