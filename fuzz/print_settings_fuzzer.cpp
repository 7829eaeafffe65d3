// The print dialog's settings file read back: the printer and feed entry it names are written
// back as they were read, in a file of five lines.
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/card/print_settings.h"
#include "core/text/line_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file = pk::ReadBoundedLines(
      pk::WriteInput("pkprtpktovari", pk::Bytes(data, size)), pk::kPrintSettingsBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  const pk::PrintSettings read = pk::PrintSettingsFromLines(file.lines);
  const auto written = pk::PrintSettingsLines(read);
  if (written.size() != 5) std::abort();
  const pk::PrintSettings again = pk::PrintSettingsFromLines(written);
  if (again.printer != read.printer || again.feed != read.feed) std::abort();
  return 0;
}
