#pragma once

#include <vector>

#include "core/text/text.h"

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

// Reads a file's lines one after another; past the end there is no line (nullptr), so a file
// cut short leaves what it lacks to the reader's start values instead of repeating a line.
class LineCursor {
 public:
  explicit LineCursor(std::vector<Text> lines) : lines_(std::move(lines)) {}
  const Text* Read() {
    if (next_ < lines_.size()) return &lines_[next_++];
    ranOut_ = true;
    return nullptr;
  }
  // Whether the file ends exactly after the lines read so far.
  bool EndsHere() const { return next_ == lines_.size() && !ranOut_; }

 private:
  std::vector<Text> lines_;
  size_t next_ = 0;
  bool ranOut_ = false;
};

}  // namespace pk
