// A sender profile (tovariS0.ini, tovariS1.ini) read back: once written, it reads back as the
// same six fields, but for a text holding pieces of the file's own escapes, which the format
// changes as it always did.
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/card/sender_profile.h"
#include "core/text/line_file.h"
#include "core/text/stored_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file = pk::ReadBoundedLines(
      pk::WriteInput("tovariS0.ini", pk::Bytes(data, size)), pk::kSenderProfileBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  const pk::SenderProfile read = pk::SenderProfileFromLines(file.lines);
  const auto written = pk::SenderProfileLines(read);
  if (written.size() != 11) std::abort();
  const pk::SenderProfile again = pk::SenderProfileFromLines(written);
  for (size_t k = 0; k < read.size(); ++k) {
    const bool carried = pk::DecodeAddresseeLine(pk::EncodeAddresseeLine(read[k])) == read[k];
    if (carried && again[k] != read[k]) std::abort();
  }
  return 0;
}
