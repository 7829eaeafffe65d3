#pragma once

#include <cstddef>
#include <optional>

#include "core/text/text.h"

namespace pk {

// A key press sent between the programs as text: the Windows key code, "_", the shift state
// (1 Shift, 2 Ctrl, 4 Alt), both in decimal, as "120_1" for Shift+F9.
struct KeyMessage {
  int keyCode = 0;
  int shift = 0;
};

inline constexpr int kKeyF9 = 120;
// Shift+F10: the window has printed records the address book handed over (add5p.sys).
inline constexpr int kKeyF10 = 121;
// Shift+F11: the address book has left a hand-over for the window that runs already.
inline constexpr int kKeyF11 = 122;
inline constexpr int kKeyF12 = 123;
inline constexpr int kShiftState = 1;

// The longest message accepted, in bytes; a key message needs a handful.
inline constexpr size_t kKeyMessageMaxBytes = 64;

// Splits at the first "_" and reads the number at the start of each part, rounded to a whole
// number (0 when there is none), so a trailing zero byte is harmless. A text without "_", the
// relay's resting "SEND" among them, is no key message.
std::optional<KeyMessage> ParseKeyMessage(TextView text);

}  // namespace pk
