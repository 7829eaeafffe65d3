// ynoC.sys as the postal-code search leaves it, and the question of taking its address.
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/postal/postal_result.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file = pk::ReadBoundedLines(pk::WriteInput("ynoC.sys", pk::Bytes(data, size)),
                                                 pk::kPostalResultBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  const pk::PostalResult result = pk::PostalResultFromLines(file.lines);
  pk::AsksToReplaceAddress(result.code, result.address);
  pk::AsksToReplaceAddress(result.address, result.code);
  return 0;
}
