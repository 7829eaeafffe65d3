#pragma once

#include <cstddef>
#include <string>

namespace pk {

// `bytes` compressed as a PDF's FlateDecode filter reads them; empty when zlib fails.
std::string Deflated(const void* bytes, size_t length);

}  // namespace pk
