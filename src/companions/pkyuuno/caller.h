#pragma once

#include <QString>
#include <QStringList>

namespace pk {

// Who started the search: the caption of the window that takes the result, and the code typed
// there so far. The window starts the search with one argument, "CAPTION" or "CAPTION>>>CODE".
struct Caller {
  QString caption;
  QString code;
};

Caller CallerOf(const QStringList& arguments);

}  // namespace pk
