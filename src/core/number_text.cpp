#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pk {

double LeadingNumber(TextView text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == U' ' || text[i] == U'\t' || text[i] == U'\n')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == U'+' || text[i] == U'-'))
    number += static_cast<char>(text[i++]);
  const auto digits = [&] {
    bool any = false;
    while (i < text.size() && text[i] >= U'0' && text[i] <= U'9') {
      number += static_cast<char>(text[i++]);
      any = true;
    }
    return any;
  };
  bool mantissa = digits();
  if (i < text.size() && text[i] == U'.') {
    number += '.';
    ++i;
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return 0;
  if (i + 1 < text.size() && (text[i] == U'E' || text[i] == U'e')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (text[j] == U'+' || text[j] == U'-') exponent += static_cast<char>(text[j++]);
    if (j < text.size() && text[j] >= U'0' && text[j] <= U'9') {
      while (j < text.size() && text[j] >= U'0' && text[j] <= U'9')
        exponent += static_cast<char>(text[j++]);
      number += exponent;
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

Text PlainNumber(double value) {
  // Seven significant digits, as the single-precision values of the saved files carry.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value == 0 ? 0.0 : value);
  return FromUtf8(buffer);
}

Text PrintedNumber(double value) {
  const Text plain = PlainNumber(value);
  return value < 0 ? plain + U" " : U" " + plain + U" ";
}

}  // namespace pk
