// The stored line forms: any line decodes, a value survives its own encoding when it holds no
// escape, and a cursor gives every line once and none past the end of any file.
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/text/line_file.h"
#include "core/text/stored_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pk::LineFile file = pk::ReadBoundedLines(pk::WriteInput("stored.txt", pk::Bytes(data, size)),
                                           pk::kSettingsBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  for (const pk::Text& line : file.lines) {
    pk::DecodeAddresseeLine(line);
    const pk::Text value = pk::DecodeTextLine(line);
    if (value.find(pk::CommaEscape) == pk::Text::npos &&
        pk::DecodeTextLine(pk::EncodeTextLine(value)) != value) {
      std::abort();
    }
  }
  const size_t count = file.lines.size();
  pk::LineCursor cursor(std::move(file.lines));
  for (size_t i = 0; i < count; ++i) {
    if (cursor.Read() == nullptr) std::abort();
  }
  if (!cursor.EndsHere() || cursor.Read() != nullptr || cursor.EndsHere()) std::abort();
  return 0;
}
