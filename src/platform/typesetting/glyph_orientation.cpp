#include "platform/typesetting/glyph_orientation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pk {
namespace {

using Range = std::pair<char32_t, char32_t>;

template <size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const Range& range) { return range.first <= c && c <= range.second; });
}

// Marks drawn along the line, which a column shows turned when the face has no form for it.
constexpr std::array<Range, 16> kAlongLine{{
    {0x2010, 0x2015},  // hyphens and dashes
    {0x2025, 0x2026},  // two- and three-dot leaders
    {0x2212, 0x2212},  // minus sign
    {0x2500, 0x2501},  // horizontal rules
    {0x3008, 0x3011},  // angle, corner and lenticular brackets
    {0x3014, 0x301B},  // tortoise-shell and white brackets
    {0x301C, 0x301C},  // wave dash
    {0x3030, 0x3030},  // wavy dash
    {0x30FC, 0x30FC},  // long-vowel mark
    {0xFF08, 0xFF09},  // full-width parentheses
    {0xFF0D, 0xFF0D},  // full-width hyphen-minus
    {0xFF3B, 0xFF3B},  // full-width square brackets
    {0xFF3D, 0xFF3D},
    {0xFF5B, 0xFF5B},  // full-width curly brackets
    {0xFF5D, 0xFF5D},
    {0xFF5E, 0xFF60},  // full-width tilde and white parentheses
}};

// Japanese, Chinese and Korean characters, which stand upright however wide a face draws them.
constexpr std::array<Range, 8> kEastAsianWide{{
    {0x1100, 0x115F},
    {0x2E80, 0xA4CF},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},
    {0x20000, 0x3FFFD},
}};

}  // namespace

bool TurnsInColumn(char32_t c, bool narrow) {
  return InRanges(kAlongLine, c) || (narrow && !InRanges(kEastAsianWide, c));
}

}  // namespace pk
