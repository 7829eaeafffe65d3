// The code page 932 codec both ways: any bytes decode, and what decodes encodes again to bytes
// that decode to the same text, where each undecodable byte (U+FFFD) has become "?".
#include <algorithm>
#include <cstdlib>

#include "core/text/cp932.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::Text text = pk::DecodeCp932(pk::Bytes(data, size));
  pk::Text expected = text;
  std::replace(expected.begin(), expected.end(), U'\uFFFD', U'?');
  if (pk::DecodeCp932(pk::EncodeCp932(text)) != expected) std::abort();
  pk::EncodeCp932(pk::CodePoints(data, size));
  return 0;
}
