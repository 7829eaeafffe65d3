#pragma once

#include <string>
#include <string_view>

#include "core/text/text.h"

namespace pk {

// The Japanese code page that every file shared with the companion programs is written in.
// A character the code page cannot hold is written as "?".
std::string EncodeCp932(TextView text);

// Bytes that are not valid code page 932 become U+FFFD each; the rest of the text is kept.
Text DecodeCp932(std::string_view bytes);

bool Cp932CanHold(char32_t c);

}  // namespace pk
