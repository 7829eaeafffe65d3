// ReadLines over any file: never more lines than asked for.
#include <cstdlib>

#include "core/line_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = pk::WriteInput("lines.txt", pk::Bytes(data, size));
  const auto all = pk::ReadLines(path);
  const auto three = pk::ReadLines(path, 3);
  if (!all || !three || three->size() > 3) std::abort();
  return 0;
}
