// tovari.ini read back: any file gives the 77 lines, and what was read is read back from them:
// every number, the adjustment cells as numbers, and every text the file's escapes can carry
// (a text holding pieces of the escapes themselves is changed by the format, as it always was).
#include <cstdlib>

#include "core/card/file_bounds.h"
#include "core/card/settings_file.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "core/text/stored_text.h"
#include "fuzz_input.h"

namespace {

using pk::Text;
using Coding = Text (*)(pk::TextView);

void ExpectText(const std::optional<Text>& before, const std::optional<Text>& after, Coding encode,
                Coding decode) {
  const Text value = before.value_or(Text());
  if (decode(encode(value)) == value && after != value) std::abort();
}

void ExpectNumber(const std::optional<double>& before, const std::optional<double>& after) {
  if (after != before.value_or(0)) std::abort();
}

Text AsItStands(pk::TextView text) {
  return Text(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pk::LineFile file = pk::ReadBoundedLines(
      pk::WriteInput("tovari.ini", pk::Bytes(data, size)), pk::kSettingsBounds);
  if (file.state == pk::LineFileState::Unreadable) std::abort();
  const pk::SettingsFile read = pk::SettingsFromLines(file.lines);
  const auto written = pk::SettingsFileLines(read);
  if (written.size() != 77) std::abort();
  const pk::SettingsFile again = pk::SettingsFromLines(written);

  if (again.version != read.version) std::abort();
  for (size_t k = 0; k < read.origins.size(); ++k) ExpectNumber(read.origins[k], again.origins[k]);
  ExpectText(read.face, again.face, AsItStands, AsItStands);
  ExpectText(read.honorific, again.honorific, pk::EncodeTextLine, pk::DecodeTextLine);
  for (size_t k = 0; k < read.addressee.size(); ++k)
    ExpectText(read.addressee[k], again.addressee[k], pk::EncodeAddresseeLine,
               pk::DecodeAddresseeLine);
  ExpectText(read.stampText, again.stampText, pk::EncodeTextLine, pk::DecodeTextLine);
  for (const auto& [before, after] : {std::pair{read.direction, again.direction},
                                      {read.stampSwitch, again.stampSwitch},
                                      {read.stampColour, again.stampColour},
                                      {read.paper, again.paper},
                                      {read.addresseeSwitch, again.addresseeSwitch},
                                      {read.senderSwitch, again.senderSwitch},
                                      {read.autoKanjiCancel, again.autoKanjiCancel}})
    ExpectNumber(before, after);
  for (size_t i = 0; i < read.adjustments.size(); ++i) {
    for (size_t k = 0; k < read.adjustments[i].size(); ++k) {
      const double cell = pk::LeadingNumber(read.adjustments[i][k].value_or(Text()));
      if (again.adjustments[i][k] != pk::PlainNumber(cell)) std::abort();
    }
  }
  ExpectText(read.secondHonorific, again.secondHonorific, pk::EncodeTextLine, pk::DecodeTextLine);
  return 0;
}
