// ToFullWidth and StripDashes over any code points; every character ToFullWidth returns is one
// the code page can hold, since one it cannot becomes "?".
#include <cstdlib>

#include "core/text/cp932.h"
#include "core/text/full_width.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::Text text = pk::CodePoints(data, size);
  for (char32_t c : pk::ToFullWidth(text)) {
    if (!pk::Cp932CanHold(c)) std::abort();
  }
  pk::StripDashes(text);
  return 0;
}
