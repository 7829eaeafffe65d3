#pragma once

#include <vector>

#include "core/text.h"

namespace pk {

inline constexpr TextView CommaEscape = U"#$%&";
inline constexpr TextView LineMarker = U"%#$#$%";

// A text line: every "," stored as "#$%&".
Text EncodeTextLine(TextView value);
Text DecodeTextLine(TextView line);

// An addressee or sender line: the marker, then the value as a text line. Reading drops every
// marker in the line before turning the escapes back into commas.
Text EncodeAddresseeLine(TextView value);
Text DecodeAddresseeLine(TextView line);

// Reads a file's lines one after another; reading past the end yields no new line, so the
// current line stays what it was (empty before the first read).
class LineCursor {
 public:
  explicit LineCursor(std::vector<Text> lines) : lines_(std::move(lines)) {}
  const Text& Read() {
    if (next_ < lines_.size()) current_ = lines_[next_++];
    return current_;
  }

 private:
  std::vector<Text> lines_;
  size_t next_ = 0;
  Text current_;
};

}  // namespace pk
