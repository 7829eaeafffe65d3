#include "core/barcode/address_number.h"

#include <array>

#include "core/text/kanji_number.h"

namespace pk {
namespace {

// The words after which a number written in kanji counts as a number of the address.
constexpr std::array<TextView, 9> kNumberWords = {U"丁目", U"丁", U"番地", U"番", U"号",
                                                  U"地割", U"線", U"の",   U"ノ"};

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
  return c >= U'A' && c <= U'Z';
}

bool IsHyphen(char32_t c) {
  switch (c) {
    case U'-':
    case U'－':
    case U'‐':
    case U'‑':
    case U'−':
    case U'―':
    case U'ｰ':
      return true;
    default:
      return false;
  }
}

// Narrow letters and digits, capital letters, one kind of hyphen, and the signs that the
// extraction drops ("&", "/", "・", ".") taken out. The long-vowel mark is a hyphen only
// between two digits, where a user means one; inside katakana it is part of the word.
Text Tidied(TextView text) {
  Text out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= U'！' && c <= U'～') c = c - U'！' + U'!';
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    if (c == U'&' || c == U'/' || c == U'・' || c == U'･' || c == U'.') continue;
    const auto digit_at = [&](size_t at) {
      if (at >= text.size()) return false;
      const char32_t d = text[at];
      return IsDigit(d) || (d >= U'０' && d <= U'９') || IsKanjiNumeral(d);
    };
    if (IsHyphen(c) || (c == U'ー' && i > 0 && digit_at(i - 1) && digit_at(i + 1))) c = U'-';
    out += c;
  }
  return out;
}

bool NumberWordAt(TextView text, size_t at) {
  for (TextView word : kNumberWords)
    if (text.substr(at).starts_with(word)) return true;
  return false;
}

// Kanji numbers followed by one of the number words become digits; others stay as they are, so
// the last number of "三番地の二", with no word after it, is not taken.
Text WithKanjiNumbers(TextView text) {
  Text out;
  for (size_t i = 0; i < text.size();) {
    if (!IsKanjiNumeral(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsKanjiNumeral(text[end])) ++end;
    const TextView run = text.substr(i, end - i);
    out += NumberWordAt(text, end) ? KanjiNumber(run) : Text(run);
    i = end;
  }
  return out;
}

// "2F" is the second floor: its "F" parts numbers as a hyphen does.
Text WithFloorsAsHyphens(Text text) {
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i] == U'F' && IsDigit(text[i - 1])) text[i] = U'-';
  return text;
}

bool LoneLetter(TextView text, size_t at) {
  return IsLetter(text[at]) && (at == 0 || !IsLetter(text[at - 1])) &&
         (at + 1 == text.size() || !IsLetter(text[at + 1]));
}

// Digits, hyphens and lone letters are kept; whatever stands between them becomes one hyphen.
std::string Extracted(TextView text) {
  std::string out;
  bool skipped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (IsDigit(c) || c == U'-' || LoneLetter(text, i)) {
      if (skipped) out += '-';
      skipped = false;
      out += static_cast<char>(c);
    } else {
      skipped = true;
    }
  }
  return out;
}

// One hyphen where several meet; none at the start or the end, and none beside a letter.
std::string Tightened(const std::string& raw) {
  std::string out;
  for (const char c : raw) {
    const bool after_letter = !out.empty() && IsLetter(static_cast<char32_t>(out.back()));
    if (c == '-' && (out.empty() || out.back() == '-' || after_letter)) continue;
    if (IsLetter(static_cast<char32_t>(c)) && !out.empty() && out.back() == '-') out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

}  // namespace

std::string AddressNumber(TextView afterTown) {
  return Tightened(Extracted(WithFloorsAsHyphens(WithKanjiNumbers(Tidied(afterTown)))));
}

}  // namespace pk
