// A terminal emulator (libvterm) for the presenter's tests and its fuzzer,
// and what the emulated screen must show of video memory: the same glyph,
// colours (or on a monochrome display reverse and bold) and blink in every
// cell. Needs no test framework.
#pragma once

#include <vterm.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>

#include "platform/terminal/terminal_presenter.hpp"
#include "platform/text/glyph_table.hpp"

namespace platform::testing_support {

// libvterm as a terminal whose text is in codeset: the bytes of another set
// than UTF-8 are turned into UTF-8 before it reads them (libvterm's own
// 8-bit mode drops their high bit), its alternate character sets still apply.
class Emulator {
 public:
  Emulator(int rows, int columns, const char* codeset = "UTF-8") : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    const Charset set = Charset::Named(codeset);
    if (!set.IsUtf8()) {
      translate_.emplace();
      for (int b = 0x80; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const Utf8Char c = set.Decode(std::string_view(&byte, 1));
        (*translate_)[static_cast<size_t>(b - 0x80)] = c.status == Utf8Status::Ok ? c.ch : U'\uFFFD';
      }
    }
    screen_ = vterm_obtain_screen(vt_);
    static const VTermScreenCallbacks callbacks = {nullptr, nullptr, nullptr, &Emulator::SetTermProp,
                                                   nullptr, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(const std::string& bytes) {
    std::string utf8;
    for (char c : bytes) {
      if (!translate_ || static_cast<unsigned char>(c) < 0x80) {
        utf8.push_back(c);
      } else {
        AppendUtf8(utf8, (*translate_)[static_cast<unsigned char>(c) - 0x80]);
      }
    }
    vterm_input_write(vt_, utf8.data(), utf8.size());
  }
  VTermScreenCell At(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
  }
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  bool CursorVisible() const { return cursorVisible_; }
  void Resize(int rows, int columns) { vterm_set_size(vt_, rows, columns); }

 private:
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursorVisible_ = value->boolean != 0;
    return 1;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  bool cursorVisible_ = true;
  std::optional<std::array<char32_t, 128>> translate_;
};

// The DEC special graphics as libvterm draws them (the letters the presenter
// uses; it draws y and z slanted). 0: the board and the block, which the
// linux console and screen draw from their own fonts and libvterm cannot.
inline char32_t DecGraphic(char letter) {
  switch (letter) {
    case 'j': return U'┘';
    case 'k': return U'┐';
    case 'l': return U'┌';
    case 'm': return U'└';
    case 'n': return U'┼';
    case 'q': return U'─';
    case 't': return U'├';
    case 'u': return U'┤';
    case 'v': return U'┴';
    case 'w': return U'┬';
    case 'x': return U'│';
    case 'a': return U'▒';
    case 'f': return U'°';
    case 'g': return U'±';
    case 'y': return U'⩽';
    case 'z': return U'⩾';
    case '{': return U'π';
    case '}': return U'£';
    case '~': return U'·';
    case 'h':
    case '0': return 0;
    default: return static_cast<unsigned char>(letter);
  }
}

// What the emulator must show for a cell byte: its glyph in UTF-8; else its
// form: a character of the set, or in the alternate set a DEC graphic (a
// PC-font byte where the terminal draws it from code page 437).
inline char32_t ShownGlyph(const GlyphForms& forms, std::uint8_t byte, const Charset& set, bool pcFont) {
  if (set.IsUtf8()) return GlyphOf(byte);
  const GlyphForm& form = forms[byte];
  const auto first = static_cast<unsigned char>(form.bytes[0]);
  if (form.alternate) return pcFont ? GlyphOf(first) : DecGraphic(form.bytes[0]);
  return set.Decode(form.bytes).ch;
}

// How the emulated cell differs from the video cell; empty when it shows it.
// forms: the glyphs' forms on that terminal in set.
inline std::string CellDifference(const Emulator& emulator, const TerminalPresenter& presenter, const VideoMemory& video,
                                  int row, int column, const Charset& set, const GlyphForms& forms, bool pcFont) {
  const Cell cell = video.At(row, column);
  const VTermScreenCell shown = emulator.At(row, column);
  const char32_t glyph = shown.chars[0] == 0 ? U' ' : static_cast<char32_t>(shown.chars[0]);
  const int fg = AttrForeground(cell.attr);
  const int bg = AttrBackground(cell.attr);
  const int colors = presenter.Capabilities().colors;
  bool right = (shown.attrs.blink != 0) == AttrBlink(cell.attr);
  if (presenter.Monochrome()) {
    const char32_t want = fg == 0 && bg == 0 ? U' ' : ShownGlyph(forms, cell.ch, set, pcFont);
    right = right && (glyph == want || want == 0) && (shown.attrs.reverse != 0) == (bg != 0) && (shown.attrs.bold != 0) == (fg >= 8);
  } else {
    const int wantFg = kAnsiOfPcColour[fg & 7] + (fg >= 8 && colors >= 16 ? 8 : 0);
    const char32_t want = ShownGlyph(forms, cell.ch, set, pcFont);
    right = right && (glyph == want || want == 0) && VTERM_COLOR_IS_INDEXED(&shown.fg) &&
            shown.fg.indexed.idx == wantFg && VTERM_COLOR_IS_INDEXED(&shown.bg) &&
            shown.bg.indexed.idx == kAnsiOfPcColour[bg] && (shown.attrs.bold != 0) == (fg >= 8 && colors < 16);
  }
  if (right) return {};
  std::ostringstream out;
  out << "cell " << row << "," << column << " byte " << int(cell.ch) << " attr " << int(cell.attr) << " shows U+"
      << std::hex << int(glyph) << std::dec;
  if (VTERM_COLOR_IS_INDEXED(&shown.fg) && VTERM_COLOR_IS_INDEXED(&shown.bg)) {
    out << " in colours " << int(shown.fg.indexed.idx) << " on " << int(shown.bg.indexed.idx);
  } else {
    out << " in colours not indexed";
  }
  out << (shown.attrs.bold ? ", bold" : "") << (shown.attrs.reverse ? ", reverse" : "")
      << (shown.attrs.blink ? ", blinking" : "");
  return out.str();
}

// The first cell the emulated screen shows otherwise than video memory; empty when none.
inline std::string ScreenDifference(const Emulator& emulator, const TerminalPresenter& presenter,
                                    const VideoMemory& video, const Charset& set = Charset(), bool pcFont = false) {
  const GlyphForms forms = FormsOnTerminal(presenter.Capabilities(), set);
  for (int row = 1; row <= video.Rows(); ++row) {
    for (int column = 1; column <= video.Columns(); ++column) {
      if (std::string difference = CellDifference(emulator, presenter, video, row, column, set, forms, pcFont);
          !difference.empty()) {
        return difference;
      }
    }
  }
  return {};
}

}  // namespace platform::testing_support
