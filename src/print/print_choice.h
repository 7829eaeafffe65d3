#pragma once

#include <QString>

namespace pk {

// What the print dialog chose for a run: the feed entry (its index is the feed mode), the
// printer's postcard code and the copies.
struct PrintChoice {
  int feedMode = 0;
  QString feedEntry = QStringLiteral("000 Auto-1");
  int postcardCode = 0;
  int copies = 1;
};

}  // namespace pk
