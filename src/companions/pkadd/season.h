#pragma once

#include <QDate>

namespace pk {

// The New Year whose cards the statuses are kept for: from October on the coming one, before
// that the current one, unless the program's own settings fix it ("Kasane/SeasonYear").
int SeasonYear(const QDate& today);

}  // namespace pk
