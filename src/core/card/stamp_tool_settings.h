#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/text/line_file.h"
#include "core/text/text.h"

namespace pk {

// The shapes of the frame drawn round a stamp mark.
enum class StampFrame { Box = 0, DoubleBox = 1, Circle = 2 };

// The text-image tool's settings file, tovaristmp: 22 lines in the Japanese code page.
//   1-4    the user's own texts, newest first (empty when none)
//   5      the extra space between characters in mm ("0.00") followed by the caller's name
//   6      the typeface; 7 the character size in points
//   8      the frame's shape (0 box, 1 double box, 2 circle); 9 bold letters (0/1)
//   10     a transparent ground (0 painted, 1 transparent); 11 letters edged (0/1)
//   12     rounded frame corners (0/1); 13 the picture kind (0 vector, 1 raster of 600 dpi)
//   14     condensed letters (0/1); 15 a frame drawn (0/1)
//   16-20  colours as Windows colour values (0x00BBGGRR): the letters, the ground inside the
//          frame, the letters' edging, the ground outside the frame, the frame
//   21     the text between "&%$# " and " &%$#"; 22 "[TextEnd]"
struct StampToolSettings {
  std::array<Text, 4> ownTexts;
  double spacing = 0;
  Text caller = U"tovari";
  Text typeface = U"ＭＳ Ｐゴシック";
  int points = 20;
  StampFrame frameShape = StampFrame::Box;
  bool bold = false;
  bool transparentGround = false;
  bool edged = false;
  bool roundedCorners = false;
  bool raster = false;
  bool condensed = false;
  bool framed = true;
  long textColour = 255;
  long groundColour = 16777215;
  long edgingColour = 16777215;
  long outerGroundColour = 16777215;
  long frameColour = 255;
  Text text = U"重要書類在中";
};

inline constexpr size_t kStampToolSettingsLines = 22;
// A file far larger than the tool writes is no settings file: its lines are not read.
inline constexpr LineBounds kStampToolSettingsBounds{64 << 10, 4096, kStampToolSettingsLines};

// Reads the file's lines; a short, damaged or foreign file gives the defaults for every line it
// does not hold in the form above, and numbers outside their range give the default too.
StampToolSettings StampToolSettingsFromLines(const std::vector<Text>& lines);

// The 22 lines of the file; the defaults give exactly the file the address printer first writes.
std::vector<Text> StampToolSettingsLines(const StampToolSettings& settings = {});

// A text as one line of the file: line breaks and the text markers taken out.
Text StampTextLine(TextView text);

}  // namespace pk
