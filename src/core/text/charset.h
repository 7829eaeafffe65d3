#pragma once

#include <cstddef>
#include <string_view>

#include "core/text/text.h"

namespace pk {

// Decodes bytes of the named character set (an iconv name such as "EUC-JISX0213" or "UTF-8").
// A byte sequence the set does not define becomes U+FFFD and decoding goes on after it.
Text DecodeCharset(std::string_view bytes, const char* charset);

// Whether the bytes are well-formed UTF-8 throughout (shortest forms, no surrogates).
bool IsUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence that begins at `i`, or 0 when none does.
size_t Utf8SequenceLength(std::string_view bytes, size_t i);

}  // namespace pk
