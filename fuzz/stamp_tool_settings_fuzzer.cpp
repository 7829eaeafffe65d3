// The text-image tool's settings file read back: any file gives the 22 lines, and the lines
// written from what was read read back as themselves.
#include <cstdlib>

#include "core/card/stamp_tool_settings.h"
#include "core/text/line_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file = pk::ReadBoundedLines(
      pk::WriteInput("tovaristmp", pk::Bytes(data, size)), pk::kStampToolSettingsBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  const auto written = pk::StampToolSettingsLines(pk::StampToolSettingsFromLines(file.lines));
  if (written.size() != pk::kStampToolSettingsLines) std::abort();
  if (pk::StampToolSettingsLines(pk::StampToolSettingsFromLines(written)) != written) std::abort();
  return 0;
}
