// The block-letter logo of the name QEL, as spans of one block character.
//
// Each letter is its upright block glyph turned a quarter turn clockwise: the
// glyph's top edge lies along column 79, its baseline along column 60, its
// left side on the first row of its box and its right side on the last. A
// vertical stroke thus becomes a bar two rows high across columns 60-79; the
// bottom, middle and top strokes become bands down the rows in columns 60-63,
// 68-71 and 76-79; a diagonal becomes a staircase of 4-column pieces, each
// row shifted 2 columns. Spans are 4, 8, 12 or 20 columns; character 220 (a
// lower half block) makes a stroke half a row thick.
//
//  Q, rows 1-7: a bowl whose left side is a half-thickness row 1 (corners
//  cut, so the bowl reads round) over a full bar on row 2; the bottom and top
//  bands on rows 3-5; the right side on rows 6-7 with the upper corner cut
//  and the lower corner left square where the tail leaves the bowl; the tail
//  is a staircase from (3, 70) down to (5, 66) heading for that corner.
//  E, rows 9-15: the stem on rows 9-10 across all columns; the three arms
//  down rows 11-15 (the middle arm one row shorter).
//  L, rows 17-24: the stem on rows 17-18; the foot down rows 19-24.
//
//     1 ....▄▄▄▄▄▄▄▄▄▄▄▄....      9 ████████████████████     17 ████████████████████
//     2 ████████████████████     10 ████████████████████     18 ████████████████████
//     3 ████......████..████     11 ████....████....████     19 ████................
//     4 ████....████....████     12 ████....████....████     20 ████................
//     5 ████..████......████     13 ████....████....████     21 ████................
//     6 ████████████████████     14 ████....████....████     22 ████................
//     7 ████████████████....     15 ████............████     23 ████................
//                                                            24 ████................
#pragma once

#include <array>
#include <cstdint>

namespace intro {

struct LogoSpan {
  std::uint8_t row;
  std::uint8_t column;  // first column
  std::uint8_t length;  // 4, 8, 12 or 20
  std::uint8_t ch;      // 219 full block, 220 lower half block
};

constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kLowerHalf = 220;

inline constexpr std::array kLogoQ{
    LogoSpan{1, 64, 12, kLowerHalf},
    LogoSpan{2, 60, 20, kFullBlock},
    LogoSpan{3, 60, 4, kFullBlock}, LogoSpan{3, 70, 4, kFullBlock}, LogoSpan{3, 76, 4, kFullBlock},
    LogoSpan{4, 60, 4, kFullBlock}, LogoSpan{4, 68, 4, kFullBlock}, LogoSpan{4, 76, 4, kFullBlock},
    LogoSpan{5, 60, 4, kFullBlock}, LogoSpan{5, 66, 4, kFullBlock}, LogoSpan{5, 76, 4, kFullBlock},
    LogoSpan{6, 60, 20, kFullBlock},
    LogoSpan{7, 60, 4, kFullBlock}, LogoSpan{7, 64, 12, kFullBlock},
};

inline constexpr std::array kLogoE{
    LogoSpan{9, 60, 20, kFullBlock},
    LogoSpan{10, 60, 20, kFullBlock},
    LogoSpan{11, 60, 4, kFullBlock}, LogoSpan{11, 68, 4, kFullBlock}, LogoSpan{11, 76, 4, kFullBlock},
    LogoSpan{12, 60, 4, kFullBlock}, LogoSpan{12, 68, 4, kFullBlock}, LogoSpan{12, 76, 4, kFullBlock},
    LogoSpan{13, 60, 4, kFullBlock}, LogoSpan{13, 68, 4, kFullBlock}, LogoSpan{13, 76, 4, kFullBlock},
    LogoSpan{14, 60, 4, kFullBlock}, LogoSpan{14, 68, 4, kFullBlock}, LogoSpan{14, 76, 4, kFullBlock},
    LogoSpan{15, 60, 4, kFullBlock}, LogoSpan{15, 76, 4, kFullBlock},
};

inline constexpr std::array kLogoL{
    LogoSpan{17, 60, 20, kFullBlock},
    LogoSpan{18, 60, 20, kFullBlock},
    LogoSpan{19, 60, 4, kFullBlock},
    LogoSpan{20, 60, 4, kFullBlock},
    LogoSpan{21, 60, 4, kFullBlock},
    LogoSpan{22, 60, 4, kFullBlock},
    LogoSpan{23, 60, 4, kFullBlock},
    LogoSpan{24, 60, 4, kFullBlock},
};

}  // namespace intro
