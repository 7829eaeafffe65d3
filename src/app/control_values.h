#pragma once

#include <QString>

#include "core/number_text.h"
#include "model/qt_text.h"

namespace pk {

// The number at the start of a control's text, 0 when it has none.
inline double LeadingNumberOf(const QString& text) {
  return LeadingNumber(text.toStdU32String());
}

}  // namespace pk
