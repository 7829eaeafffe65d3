// The text of a key message as another program sends it, decoded from code page 932.
#include <cstdlib>

#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::Text text = pk::DecodeCp932(pk::Bytes(data, size));
  const auto message = pk::ParseKeyMessage(text);
  if (message && text.find(U'_') == pk::Text::npos) std::abort();
  return 0;
}
