#include "core/text/full_width.h"

#include <algorithm>

#include "core/text/cp932.h"

namespace pk {
namespace {

// Full-width forms of U+FF61..U+FF9F, in code order.
constexpr TextView kKatakana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    U"マミムメモヤユヨラリルレロワン゛゜";

constexpr char32_t kVoicedMark = U'\uFF9E';
constexpr char32_t kSemiVoicedMark = U'\uFF9F';

bool IsHalfWidthKatakana(char32_t c) {
  return c >= U'\uFF61' && c <= U'\uFF9F';
}

// The wide letter a voiced mark turns `base` into, or 0 when it takes none.
char32_t Voiced(char32_t base, char32_t mark) {
  constexpr TextView kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホ";
  constexpr TextView kSemiVoiceable = U"ハヒフヘホ";
  if (base == U'ウ' && mark == kVoicedMark) return U'ヴ';
  if (mark == kVoicedMark && kVoiceable.find(base) != TextView::npos) return base + 1;
  if (mark == kSemiVoicedMark && kSemiVoiceable.find(base) != TextView::npos) return base + 2;
  return 0;
}

}  // namespace

Text ToFullWidth(TextView text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U' ') {
      c = U'\u3000';
    } else if (c >= U'!' && c <= U'~') {
      c = c - U'!' + U'\uFF01';
    } else if (IsHalfWidthKatakana(c)) {
      c = kKatakana[c - U'\uFF61'];
      if (i + 1 < text.size()) {
        if (const char32_t voiced = Voiced(c, text[i + 1]); voiced != 0) {
          c = voiced;
          ++i;
        }
      }
    }
    out += Cp932CanHold(c) ? c : U'?';
  }
  return out;
}

Text StripDashes(TextView text) {
  Text out = ToFullWidth(text);
  for (char32_t dash : {U'ー', U'－', U'―'}) std::erase(out, dash);
  return out;
}

}  // namespace pk
