// The window's keys as a table of cases: physical scan code, the layout's
// symbol and the modifiers held, to the PC's key code, a character that
// comes as text, or one of the window's own keys; and typed text to bytes.
#include "platform/window/key_translation.hpp"

#include <gtest/gtest.h>

namespace {

using platform::KeyPress;
using platform::WindowAction;

// Translates a window's key events into PC key codes and its typed text into code page bytes, and
// compares both with expected values. A key press takes one of two ways: TranslateKeyDown either
// settles it at once, as a key code or an action of the window, or answers that text follows, and
// then the character is left to TranslateText. A character key must not yield a code in the first
// step, or it would count twice. Both functions are called with plain values, so no window is
// opened and the cases do not depend on each other.
struct Case {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode symbol;
  std::uint16_t modifiers;
  KeyPress press;
};

// Wraps a code as a finished key press, so that the table rows show just the code.
constexpr KeyPress Key(platform::KeyCode code) { return {WindowAction::Key, code}; }
// The key is 0 because the loop compares that field too: a press that leaves its character to the
// text must not carry a code as well.
constexpr KeyPress Text{WindowAction::TextFollows, 0};
// The default value of KeyPress stands for a press without effect, such as Shift alone.
constexpr KeyPress Nothing{};

TEST(KeyTranslation, PhysicalKeysBecomeThePcsCodes) {
  using namespace platform;
  // Ctrl with a letter gives the letter's low five bits: A is 0x41, so 1. The German Ü has no such
  // code, so the key's place counts instead: "[" is 0x5B, which gives 0x1B, or 27. Ctrl-C would be
  // 3 by this rule but is the break code. Right Alt counts as Alt on Down, yet on a letter key it
  // is AltGr and the layout's text decides. Shift turns Ctrl-C and Ctrl-S into actions of the
  // window, so those are tested for before the control codes.
  const Case cases[] = {
      {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Key(kKeyUp)},
      {"Shift-Up stays Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, Key(kKeyUp)},
      {"Ctrl-Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, Key(kKeyCtrlLeft)},
      {"Alt-Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_RALT, Key(kKeyAltDown)},
      {"Ctrl-PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_RCTRL, Key(kKeyCtrlPgUp)},
      {"Ctrl-PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LCTRL, Key(kKeyCtrlPgDn)},
      {"Ctrl-Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, Key(kKeyCtrlHome)},
      {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, Key(kKeyEnd)},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Key(kKeyF1)},
      {"Shift-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, Key(kKeyShiftF1)},
      {"Ctrl-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL, Key(kKeyCtrlF1)},
      {"Alt-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT, Key(kKeyAltF1)},
      {"Shift-F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RSHIFT, Key(ExtendedKey(93))},
      {"Alt wins over Ctrl", SDL_SCANCODE_F10, SDLK_F10, KMOD_LCTRL | KMOD_LALT, Key(ExtendedKey(113))},
      {"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Key(kKeyUp)},
      {"keypad 8 with Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Text},
      {"keypad . without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, Key(kKeyDel)},
      {"Ctrl-keypad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_LCTRL, Key(kKeyCtrlPgDn)},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Key(kKeyEnter)},
      {"keypad + with Alt", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_LALT, Nothing},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Key(kKeyEsc)},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Key(kKeyEnter)},
      {"Ctrl-Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, Key(10)},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Key(kKeyBackspace)},
      {"Alt-Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_LALT, Key(kKeyAltBackspace)},
      {"Shift-Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, Key(kKeyShiftTab)},
      {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Text},
      {"Shift-a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT | KMOD_CAPS, Text},
      {"Alt-X", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, Key(ExtendedKey(45))},
      {"Alt-1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, Key(kKeyAlt1)},
      {"Alt-- ", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_LALT, Key(ExtendedKey(130))},
      // AZERTY: the key in Q's place is labelled A; Alt goes by the place,
      // Ctrl by the label. QWERTZ: Y and Z change places.
      {"AZERTY Alt-(A)", SDL_SCANCODE_Q, SDLK_a, KMOD_LALT, Key(ExtendedKey(16))},
      {"AZERTY Ctrl-(A)", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, Key(1)},
      {"QWERTZ Alt-(Y)", SDL_SCANCODE_Z, SDLK_y, KMOD_LALT, Key(ExtendedKey(44))},
      {"German Ctrl-(Ü) as Ctrl-[", SDL_SCANCODE_LEFTBRACKET, 0xFC, KMOD_LCTRL, Key(27)},
      {"AltGr types through the layout", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, Text},
      {"Ctrl-C is the break code", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, Key(kKeyBreak)},
      {"Ctrl-Break", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL, Key(kKeyBreak)},
      {"Ctrl-2", SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL, Key(ExtendedKey(3))},
      {"Ctrl-; has no code", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_LCTRL, Nothing},
      {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, Nothing},
      {"Alt-Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, {WindowAction::FullScreen, 0}},
      {"PrtSc", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE, {WindowAction::Screenshot, 0}},
      {"Ctrl-Shift-S", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_LSHIFT, {WindowAction::Screenshot, 0}},
      {"Ctrl-Shift-C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL | KMOD_RSHIFT, {WindowAction::Clipboard, 0}},
  };
  for (const Case& c : cases) {
    // The scan code tells the key's place and the symbol its label. They differ in the AZERTY and
    // QWERTZ rows, where mixing up the two would show.
    const KeyPress got = platform::TranslateKeyDown(c.scancode, c.symbol, c.modifiers);
    EXPECT_EQ(got.action, c.press.action) << c.what;
    // Compared for window actions as well, where it must be 0.
    EXPECT_EQ(got.key, c.press.key) << c.what << ": 0x" << std::hex << got.key;
  }
}

TEST(KeyTranslation, TypedTextBecomesCodePageBytes) {
  using Keys = std::vector<platform::KeyCode>;
  EXPECT_EQ(platform::TranslateText("a"), Keys{'a'});
  EXPECT_EQ(platform::TranslateText("é"), Keys{130});
  // One text may hold several characters, and they come out in order, one key per character and
  // not per UTF-8 byte: four bytes in, 137 and 171 out.
  EXPECT_EQ(platform::TranslateText("ë½"), (Keys{137, 171}));
  // A character without a code page form is left out without a substitute such as "?", and the
  // text after it still counts.
  EXPECT_EQ(platform::TranslateText("€x"), Keys{'x'}) << "no code-page form: dropped";
  // Keys such as Enter and Backspace already get their codes from the key press, so taking
  // controls from text could enter them twice.
  EXPECT_EQ(platform::TranslateText("\x01\x7F"), Keys{}) << "controls are no typed text";
  EXPECT_EQ(platform::TranslateText("\xC3"), Keys{}) << "cut-off UTF-8";
}

}  // namespace
