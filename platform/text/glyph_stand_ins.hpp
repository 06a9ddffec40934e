// What a cell byte becomes on a terminal whose character set lacks its glyph:
// the letter of the terminal's alternate character set (terminfo acsc) that
// draws the same line, block or sign, and one fixed plain-ASCII stand-in for
// every byte, used where neither the set nor the alternate set has the glyph.
//
// The stand-ins keep the look of a screen, not its letters: every line and
// corner becomes "-", "|", "=" or "+", shades and blocks ":", "%" and "#",
// accented letters their base letter, arrows and triangles "^", "v", "<", ">",
// the other pictures "*", "o" or "#". Every stand-in is one printable ASCII
// character, so it takes the glyph's one cell.
#pragma once

#include <array>
#include <string_view>

namespace platform {

// Index: the cell byte. Bytes 32-126 stand for themselves.
inline constexpr std::string_view kAsciiStandIns =
    // 0-31: blank, then the pictures ☺☻♥♦♣♠•◘○◙♂♀♪♫☼ ►◄↕‼¶§▬↨↑↓→←∟↔▲▼
    " oO*****#o#*****><|!PS_|^v><L-^v"
    // 32-127 (127 is ⌂)
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
    // 128-175: ÇüéâäàåçêëèïîìÄÅ ÉæÆôöòûùÿÖÜ¢£¥₧ƒ áíóúñÑªº¿⌐¬½¼¡«»
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>"
    // 176-223: ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐ └┴┬├─┼╞╟╚╔╩╦╠═╬╧ ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀
    ":%#|++++++|+++++++++-++++++++=+++++++++++++#####"
    // 224-255: αßΓπΣσµτΦΘΩδ∞φε∩ ≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ and the blank
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";
static_assert(kAsciiStandIns.size() == 256);

// A glyph's letters in the alternate character set, best first: the first
// that the terminal's acsc lists is used. Double lines take the single line
// of the same shape, which is all a VT100's set draws.
struct AcsStandIn {
  char32_t glyph;
  std::string_view letters;
};

inline constexpr std::array<AcsStandIn, 56> kAcsStandIns = {{
    {U'│', "x"}, {U'║', "x"}, {U'─', "q"}, {U'═', "q"},
    {U'┌', "l"}, {U'╒', "l"}, {U'╓', "l"}, {U'╔', "l"},
    {U'┐', "k"}, {U'╕', "k"}, {U'╖', "k"}, {U'╗', "k"},
    {U'└', "m"}, {U'╘', "m"}, {U'╙', "m"}, {U'╚', "m"},
    {U'┘', "j"}, {U'╛', "j"}, {U'╜', "j"}, {U'╝', "j"},
    {U'├', "t"}, {U'╞', "t"}, {U'╟', "t"}, {U'╠', "t"},
    {U'┤', "u"}, {U'╡', "u"}, {U'╢', "u"}, {U'╣', "u"},
    {U'┬', "w"}, {U'╤', "w"}, {U'╥', "w"}, {U'╦', "w"},
    {U'┴', "v"}, {U'╧', "v"}, {U'╨', "v"}, {U'╩', "v"},
    {U'┼', "n"}, {U'╪', "n"}, {U'╫', "n"}, {U'╬', "n"},
    // shades and blocks: the board, the checker board, the solid block
    {U'░', "ha"}, {U'▒', "a"}, {U'▓', "a"},
    {U'█', "0"}, {U'▄', "0"}, {U'▌', "0"}, {U'▐', "0"}, {U'▀', "0"},
    // signs the alternate set has
    {U'°', "f"}, {U'±', "g"}, {U'≤', "y"}, {U'≥', "z"}, {U'π', "{"}, {U'£', "}"},
    {U'·', "~"}, {U'∙', "~"},
}};

}  // namespace platform
