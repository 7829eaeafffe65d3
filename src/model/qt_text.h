#pragma once

#include <QString>

#include "core/text/number_text.h"
#include "core/text/text.h"

namespace pk {

// A text of the model as Qt holds it.
inline QString ToQString(TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The number at the start of a control's text, 0 when it has none.
inline double LeadingNumberOf(const QString& text) {
  return LeadingNumber(text.toStdU32String());
}

}  // namespace pk
