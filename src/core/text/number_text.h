#pragma once

#include <optional>

#include "core/text/text.h"

namespace pk {

// The number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point and exponent; 0 when the text starts with none ("3mm" is 3, "abc" 0).
double LeadingNumber(TextView text);

// The plain form: the shortest decimal text that reads back as the same number, "." as
// separator, no blanks and no exponent ("0", "1.5", "-2", "12345678", "0.0000001").
Text PlainNumber(double value);

// A stored number as a whole number from `low` to `high`: rounded to the nearest, halves to the
// even one; nothing when there is no number or the rounded one lies outside.
std::optional<long long> WholeNumber(std::optional<double> stored, long long low, long long high);

// The printed form: a blank (or "-" when negative), the decimal text, one trailing blank (" 255 ").
Text PrintedNumber(double value);

}  // namespace pk
