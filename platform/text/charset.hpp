// The terminal's character set, as the locale names it (nl_langinfo's
// CODESET), and what each cell byte is sent as in it.
//
// UTF-8 sends every glyph as its Unicode character. Any other set sends a
// glyph as its own character where the set has it as one printable byte
// (é, ë and £ in Latin-1), line and block drawing as letters of the
// terminal's alternate character set where its acsc lists them, and the
// fixed ASCII stand-ins (glyph_stand_ins.hpp) for the rest. No form is ever
// a byte a terminal reads as a control: C0, DEL and the C1 range 0x80-0x9F,
// which 8-bit terminals take as controls, are never sent as text.
//
// Typed characters are decoded in the same set.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/utf8.hpp"

namespace platform {

// The name of the user's character set (LC_ALL, LC_CTYPE, LANG), read
// without changing the program's own locale. A locale that is not installed
// still names its set after the dot ("nl_NL.UTF-8"); none at all is ASCII.
std::string LocaleCodeset();

// True when codeset names UTF-8, however a locale spells it ("UTF-8", "utf8",
// "UTF_8"): the one test of it for the screen and the printer.
bool NamesUtf8(std::string_view codeset);

class Charset {
 public:
  // UTF-8.
  Charset();
  // The set of that name (as nl_langinfo gives it: "UTF-8", "ISO-8859-1",
  // "ANSI_X3.4-1968"); a set the system cannot convert is taken as ASCII.
  static Charset Named(std::string_view codeset);
  // The set of the user's locale (LocaleCodeset).
  static Charset OfLocale();

  const std::string& Name() const { return name_; }
  bool IsUtf8() const { return utf8_; }

  // ch as one printable byte of this set (a character in UTF-8); empty when
  // the set has no such form.
  std::string Encode(char32_t ch) const;
  // The typed character at the front of bytes (not empty), with the same
  // three outcomes as the UTF-8 decoder.
  Utf8Char Decode(std::string_view bytes) const;

 private:
  struct Converter;

  std::string name_ = "UTF-8";
  bool utf8_ = true;
  bool multiByte_ = false;              // a set other than UTF-8 with characters of several bytes
  std::array<char32_t, 256> byteChar_{};  // a single-byte set's characters; 0: none
  std::shared_ptr<const Converter> converter_;  // to and from the set, when the system has it
};

// How a cell byte goes to the terminal: bytes of its set, or a letter of its
// alternate character set (sent between smacs and rmacs).
struct GlyphForm {
  std::string bytes;
  bool alternate = false;
};

using GlyphForms = std::array<GlyphForm, 256>;

// The forms of all cell bytes in charset, on a terminal with that acsc
// (pairs of line-drawing letter and the byte the terminal draws it with).
GlyphForms TerminalGlyphForms(const Charset& charset, std::string_view acsc);

// True when byte may be sent as text: printable ASCII, or 0xA0-0xFF.
constexpr bool PrintableByte(unsigned char byte) { return (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0; }

}  // namespace platform
