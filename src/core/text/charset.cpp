#include "core/text/charset.h"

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

size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // The second byte's range excludes overlong forms and surrogates.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace pk
