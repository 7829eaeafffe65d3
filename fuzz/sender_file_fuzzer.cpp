// A saved sender file read back, and the file name a typed name gets, which never names a folder
// or leaves the one it is looked up in.
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/card/sender_file.h"
#include "core/text/line_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file =
      pk::ReadBoundedLines(pk::WriteInput("sender", pk::Bytes(data, size)), pk::kSavedSenderBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  if (const auto fields = pk::SenderFromLines(file.lines)) pk::SenderFileLines(*fields);
  for (const pk::Text& typed : file.lines) {
    const pk::Text name = pk::SenderFileName(typed);
    if (name == U"." || name == U".." || name.find_first_of(U"/\\") != pk::Text::npos) std::abort();
  }
  return 0;
}
