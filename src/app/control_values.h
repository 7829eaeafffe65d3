#pragma once

#include <QString>

#include "core/number_text.h"

namespace pk {

// The number at the start of a control's text, 0 when it has none.
inline double LeadingNumberOf(const QString& text) {
  return LeadingNumber(text.toStdU32String());
}

inline QString ToQString(TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pk
