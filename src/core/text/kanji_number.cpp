#include "core/text/kanji_number.h"

#include <string>

namespace pk {

int KanjiDigit(char32_t c) {
  constexpr TextView kKanjiDigits = U"〇一二三四五六七八九";
  const size_t at = kKanjiDigits.find(c);
  return at == TextView::npos ? -1 : static_cast<int>(at);
}

int KanjiUnit(char32_t c) {
  return c == U'十' ? 10 : c == U'百' ? 100 : c == U'千' ? 1000 : 0;
}

Text KanjiNumber(TextView run) {
  long total = 0, digits = 0;
  for (char32_t c : run) {
    if (const int unit = KanjiUnit(c)) {
      total += (digits == 0 ? 1 : digits) * unit;
      digits = 0;
    } else {
      digits = digits * 10 + KanjiDigit(c);
    }
  }
  const std::string number = std::to_string(total + digits);
  return Text(number.begin(), number.end());
}

}  // namespace pk
