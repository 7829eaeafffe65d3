#pragma once

#include "core/text.h"

namespace pk {

// The number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point and exponent; 0 when the text starts with none ("3mm" is 3, "abc" 0).
double LeadingNumber(TextView text);

// The plain form: shortest decimal text, "." as separator, no blanks ("0", "1.5", "-2").
Text PlainNumber(double value);

// The printed form: a blank (or "-" when negative), the decimal text, one trailing blank (" 255 ").
Text PrintedNumber(double value);

}  // namespace pk
