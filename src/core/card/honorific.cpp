/*
 * Turns names and honorifics into card text and file lines; an empty line read by HonorificOfLine
 * becomes "様" and is written back as "様".
 */
#include "core/card/honorific.h"

#include "core/text/full_width.h"

namespace pk {

std::optional<Text> NameWithHonorific(TextView name, TextView honorific) {
  if (name.empty() || honorific.empty()) return std::nullopt;
  return ToFullWidth(Text(name) + U" " + Text(honorific));
}

Text HonorificOfLine(TextView line) {
  if (line == U"-") return {};
  if (line.empty()) return U"様";
  return Text(line);
}

Text HonorificLine(TextView honorific) {
  return honorific.empty() ? Text(U"-") : Text(honorific);
}

}  // namespace pk
