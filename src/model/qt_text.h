#pragma once

#include <QString>

#include "core/text.h"

namespace pk {

// A text of the model as Qt holds it.
inline QString ToQString(TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pk
