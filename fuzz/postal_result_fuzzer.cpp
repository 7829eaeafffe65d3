// ynoC.sys as the postal-code search leaves it, and the question of taking its address.
#include <cstdlib>

#include "core/postal_result.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = pk::ReadPostalResult(pk::WriteInput("ynoC.sys", pk::Bytes(data, size)));
  if (!result) std::abort();
  pk::AsksToReplaceAddress(result->code, result->address);
  pk::AsksToReplaceAddress(result->address, result->code);
  return 0;
}
