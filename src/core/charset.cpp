#include "core/charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace pk {
namespace {

void AppendUtf32(const char* bytes, size_t size, Text& out) {
  for (size_t i = 0; i + 4 <= size; i += 4) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes + i);
    out += static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24));
  }
}

}  // namespace

Text DecodeCharset(std::string_view bytes, const char* charset) {
  Text out;
  const iconv_t handle = iconv_open("UTF-32LE", charset);
  if (handle == reinterpret_cast<iconv_t>(-1)) return out;
  out.reserve(bytes.size());
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  std::array<char, 16384> buffer;
  while (in_left > 0) {
    char* out_ptr = buffer.data();
    size_t out_left = buffer.size();
    const size_t result = iconv(handle, &in, &in_left, &out_ptr, &out_left);
    AppendUtf32(buffer.data(), buffer.size() - out_left, out);
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // An undefined or cut-off sequence: mark it and carry on with the next byte.
    out += U'\uFFFD';
    ++in;
    --in_left;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(handle);
  return out;
}

bool IsUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t follow = 0;
    if (lead < 0x80)
      follow = 0;
    else if (lead >= 0xC2 && lead <= 0xDF)
      follow = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
      follow = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
      follow = 3;
    else
      return false;
    if (i + follow >= bytes.size() && follow > 0) return false;
    for (size_t k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

}  // namespace pk
