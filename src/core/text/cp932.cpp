#include "core/text/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <unordered_map>

namespace pk {
namespace {

// One open conversion descriptor per direction and thread; iconv_open is costly, and the redraw
// path asks the code page about every character it prepares.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as possible; returns false at the first unconvertible input, leaving `in`
  // pointing at it.
  bool Run(const char*& in, size_t& in_left, std::string& out) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 256> buffer;
    while (in_left > 0) {
      char* out_ptr = buffer.data();
      size_t out_left = buffer.size();
      const size_t result = iconv(handle_, const_cast<char**>(&in), &in_left, &out_ptr, &out_left);
      out.append(buffer.data(), buffer.size() - out_left);
      if (result == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t handle_;
};

Converter& ToCp932() {
  thread_local Converter converter("CP932", "UTF-32LE");
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter("UTF-32LE", "CP932");
  return converter;
}

bool EncodeOne(char32_t c, std::string& out) {
  std::array<char, 4> code{static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                           static_cast<char>((c >> 16) & 0xFF), static_cast<char>(c >> 24)};
  const char* in = code.data();
  size_t in_left = code.size();
  return ToCp932().Run(in, in_left, out);
}

}  // namespace

bool Cp932CanHold(char32_t c) {
  if (c < 0x80) return true;
  thread_local std::unordered_map<char32_t, bool> known;
  if (const auto hit = known.find(c); hit != known.end()) return hit->second;
  std::string scratch;
  const bool holds = EncodeOne(c, scratch);
  known.emplace(c, holds);
  return holds;
}

std::string EncodeCp932(TextView text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    std::string bytes;
    out += Cp932CanHold(c) && EncodeOne(c, bytes) ? bytes : std::string("?");
  }
  return out;
}

Text DecodeCp932(std::string_view bytes) {
  Text out;
  out.reserve(bytes.size());
  const char* in = bytes.data();
  size_t in_left = bytes.size();
  while (in_left > 0) {
    std::string wide;
    const bool complete = FromCp932().Run(in, in_left, wide);
    for (size_t i = 0; i + 4 <= wide.size(); i += 4) {
      const auto* b = reinterpret_cast<const unsigned char*>(wide.data() + i);
      out += static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24));
    }
    if (!complete) {
      out += U'\uFFFD';
      ++in;
      --in_left;
    }
  }
  return out;
}

}  // namespace pk
