#pragma once

#include "core/text/text.h"

namespace pk {

// The value of a kanji digit 〇 to 九, -1 for any other character.
int KanjiDigit(char32_t c);

// 10, 100 or 1000 for 十, 百 and 千; 0 for any other character.
int KanjiUnit(char32_t c);

inline bool IsKanjiNumeral(char32_t c) {
  return KanjiDigit(c) >= 0 || KanjiUnit(c) > 0;
}

// A run of kanji numerals read as a number in ASCII digits: "二十八" 28, "百五" 105, "二〇" 20.
Text KanjiNumber(TextView run);

}  // namespace pk
