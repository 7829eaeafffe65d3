#pragma once

#include "core/text/text.h"

namespace pk {

// Pairs of strings read position by position: the character at position p of `from` becomes the
// character at position p of `to`.
struct NumeralTable {
  TextView from;
  TextView to;
};

// Address lines of the addressee: digits to kanji, dashes to the long-vowel mark, and a
// character lost to the code page ("?") to a full-width dash.
inline constexpr NumeralTable AddressNumeralTable{U"０１２３４５６７８９－―‐?",
                                                  U"〇一二三四五六七八九ーーー－"};
// Everything else set in kanji numerals.
inline constexpr NumeralTable KanjiNumeralTable{U"０１２３４５６７８９－―‐",
                                                U"〇一二三四五六七八九ーーー"};

// The position where the dash rows start; starting there keeps Arabic digits.
inline constexpr int kDashRowsStart = 11;

// Replaces, for p = p0 to the table's last position in ascending order, every occurrence of the
// from-character at p by the to-character at p (positions 1-based).
Text ApplyNumeralTable(TextView text, const NumeralTable& table, int p0);

}  // namespace pk
