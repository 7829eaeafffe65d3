#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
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

std::optional<long long> WholeNumber(std::optional<double> stored, long long low, long long high) {
  if (!stored) return std::nullopt;
  const double value = std::nearbyint(*stored);
  // Compared as doubles, so that a NaN or a number past any long long falls outside.
  if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high)))
    return std::nullopt;
  return static_cast<long long>(value);
}

Text PlainNumber(double value) {
  // The shortest digits that read back as the same number, never with an exponent; a double's
  // plain text fits in 330 characters.
  char buffer[340];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                          std::chars_format::fixed);
  return error == std::errc() ? FromUtf8(std::string(buffer, end)) : Text(U"0");
}

Text PrintedNumber(double value) {
  const Text plain = PlainNumber(value);
  return value < 0 ? plain + U" " : U" " + plain + U" ";
}

}  // namespace pk
