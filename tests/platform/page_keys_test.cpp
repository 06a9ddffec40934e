// The page's keys as a table of cases: the browser's key and code and the
// modifiers held, to the PC's key code or to nothing.
#include "platform/web/page_keys.hpp"

#include <gtest/gtest.h>

#include "platform/pc/key_forms.hpp"

namespace {

struct Case {
  const char* what;
  const char* key;
  const char* code;
  int modifiers;
  std::optional<platform::KeyCode> pc;
};

TEST(PageKeys, BrowserKeysBecomeThePcsCodes) {
  using namespace platform;
  constexpr std::optional<KeyCode> kNothing;
  const Case cases[] = {
      {"Up", "ArrowUp", "ArrowUp", 0, kKeyUp},
      {"Shift-Up stays Up", "ArrowUp", "ArrowUp", kModShift, kKeyUp},
      {"Ctrl-PgUp", "PageUp", "PageUp", kModCtrl, kKeyCtrlPgUp},
      {"Ctrl-PgDn", "PageDown", "PageDown", kModCtrl, kKeyCtrlPgDn},
      {"Ctrl-Tab", "Tab", "Tab", kModCtrl, kKeyCtrlTab},
      {"Shift-Tab", "Tab", "Tab", kModShift, kKeyShiftTab},
      {"F1", "F1", "F1", 0, kKeyF1},
      {"Alt-F10", "F10", "F10", kModAlt, ExtendedKey(113)},
      {"the keypad without Num Lock", "ArrowUp", "Numpad8", 0, kKeyUp},
      {"the keypad with Num Lock", "8", "Numpad8", 0, CharKey('8')},
      {"Esc", "Escape", "Escape", 0, kKeyEsc},
      {"Ctrl-Enter", "Enter", "Enter", kModCtrl, CharKey(10)},
      {"Backspace", "Backspace", "Backspace", 0, kKeyBackspace},
      {"a", "a", "KeyA", 0, CharKey('a')},
      {"Shift-a", "A", "KeyA", kModShift, CharKey('A')},
      {"a blank", " ", "Space", 0, CharKey(' ')},
      {"e acute in code page 437", "\xC3\xA9", "Digit2", 0, CharKey(130)},
      {"a character code page 437 lacks", "\xE2\x82\xAC", "KeyE", 0, kNothing},
      {"Alt-X", "x", "KeyX", kModAlt, ExtendedKey(45)},
      {"Alt-1", "1", "Digit1", kModAlt, kKeyAlt1},
      // AZERTY: the key in Q's place is labelled A; Alt goes by the place,
      // Ctrl by the label. A German layout has ü where [ is.
      {"AZERTY Alt-(A)", "a", "KeyQ", kModAlt, ExtendedKey(16)},
      {"AZERTY Ctrl-(A)", "a", "KeyQ", kModCtrl, CharKey(1)},
      {"German Ctrl-(\xC3\xBC) as Ctrl-[", "\xC3\xBC", "BracketLeft", kModCtrl, CharKey(27)},
      {"AltGr (Ctrl with Alt) types its character", "@", "KeyQ", kModCtrl | kModAlt, CharKey('@')},
      {"Ctrl-C is the break code", "c", "KeyC", kModCtrl, kKeyBreak},
      {"Ctrl-Pause too", "Pause", "Pause", kModCtrl, kKeyBreak},
      {"Ctrl-; has no code", ";", "Semicolon", kModCtrl, kNothing},
      {"Shift alone", "Shift", "ShiftLeft", kModShift, kNothing},
      {"a dead key", "Dead", "BracketLeft", 0, kNothing},
      {"a control character", "\x1b", "", 0, kNothing},
      {"nothing at all", "", "", 0, kNothing},
  };
  for (const Case& c : cases) {
    const std::optional<KeyCode> got = TranslatePageKey(c.key, c.code, c.modifiers);
    ASSERT_EQ(got.has_value(), c.pc.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(*got, *c.pc) << c.what << ": 0x" << std::hex << *got;
    }
  }
}

}  // namespace
