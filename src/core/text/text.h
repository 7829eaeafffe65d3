#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pk {

// Every text of the address document is held as Unicode code points, so that "the n-th character"
// means what a reader of the Japanese text sees.
using Text = std::u32string;
using TextView = std::u32string_view;

std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view utf8);

inline bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Replaces every occurrence of `from` by `to`, scanning left to right.
Text ReplaceAll(TextView text, TextView from, TextView to);

// Splits at CR LF; a text without a break is one line.
std::vector<Text> SplitLines(TextView text);

}  // namespace pk
