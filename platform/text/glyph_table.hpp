// The code-page-437 glyph table: each byte of a cell as the Unicode character
// the PC font drew for it (the pictures for 1-31 and 127, a blank for 0 and
// 255), its UTF-8 form, and the reverse lookup for typed characters.
#pragma once

#include <array>
#include <string>

#include "platform/text/utf8.hpp"

namespace platform {

inline constexpr std::array<char32_t, 256> kGlyphs = {
    // 0-31: blank, then the PC font's pictures for the control codes
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 32-127
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 128-255
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// The glyph shown for a cell byte.
constexpr char32_t GlyphOf(unsigned char byte) { return kGlyphs[byte]; }

// The code-page-437 byte of a character (typed, or in a UTF-8 text), or -1
// when it has none. Space is 32 (not the blanks 0 and 255); a no-break space
// is 255. Fast for the characters of DOS texts: Latin, Greek, box lines.
int ByteOfGlyph(char32_t ch);

// The code-page-437 byte a character stands for in a name, a text or a key:
// ASCII as itself (its controls too), any other character as the byte of its
// glyph; -1 when code page 437 has none.
inline int Cp437ByteOf(char32_t ch) { return ch < 0x80 ? static_cast<int>(ch) : ByteOfGlyph(ch); }

// The UTF-8 text of a cell byte's glyph.
inline std::string GlyphUtf8(unsigned char byte) {
  std::string out;
  AppendUtf8(out, GlyphOf(byte));
  return out;
}

}  // namespace platform
