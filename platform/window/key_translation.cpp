// The translation: the window's own keys first, then the table of physical
// keys; the PC's forms and Ctrl and Alt codes from platform/pc.
#include "platform/window/key_translation.hpp"

#include <cstdlib>

#include <algorithm>
#include <optional>

#include "platform/pc/key_forms.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"
#include "platform/window/window_keys.hpp"

namespace platform {

namespace {

// Sorts an SDL key press into a window action, a PC key code or a character still to come.
// TranslateKeyDown finds the physical key's table entry, lets OwnKey claim the press first, then
// tries the key's own code, the Alt form and the Ctrl form. A character key left over is answered
// with TextFollows and no code; its character comes through TranslateText, so one press is not
// entered twice. TranslateWheel turns wheel steps into arrow keys.
const WindowKey* FindKey(SDL_Scancode scancode) {
  const auto* hit = std::find_if(kWindowKeys.begin(), kWindowKeys.end(),
                                 [scancode](const WindowKey& k) { return k.scancode == scancode; });
  return hit == kWindowKeys.end() ? nullptr : hit;
}

// The layout's character of a key symbol (SDL names character keys by
// their character); 0 for a key without one.
char32_t KeySymbolChar(SDL_Keycode symbol) {
  // SDL sets the mask bit in the symbols of keys without a character, such as the arrows; the test
  // against 0 also drops SDLK_UNKNOWN.
  return symbol > 0 && (symbol & SDLK_SCANCODE_MASK) == 0 ? static_cast<char32_t>(symbol) : 0;
}

std::optional<WindowAction> OwnKey(SDL_Scancode scancode, SDL_Keycode symbol, std::uint16_t modifiers,
                                   const WindowKey* entry) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  const bool ctrlShift = (modifiers & KMOD_CTRL) && (modifiers & KMOD_SHIFT) && !alt;
  if (scancode == SDL_SCANCODE_PRINTSCREEN) return WindowAction::Screenshot;
  if (alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) return WindowAction::FullScreen;
  if (ctrlShift && entry != nullptr && entry->usChar != 0) {
    const unsigned char letter = CtrlCharacter(KeySymbolChar(symbol), static_cast<unsigned char>(entry->usChar));
    if (letter == 's' || letter == 'S') return WindowAction::Screenshot;
    if (letter == 'c' || letter == 'C') return WindowAction::Clipboard;
  }
  return std::nullopt;
}

KeyPress AsKey(KeyCode key) { return {WindowAction::Key, key}; }


}  // namespace

KeyPress TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode symbol, std::uint16_t modifiers) {
  const WindowKey* entry = FindKey(scancode);
  if (const std::optional<WindowAction> own = OwnKey(scancode, symbol, modifiers, entry)) return {*own, 0};
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  // Tested before the null check, so Ctrl-Pause does not depend on Pause being in the table.
  if (scancode == SDL_SCANCODE_PAUSE && ctrl) return AsKey(kKeyBreak);
  if (entry == nullptr) return {};
  // With Num Lock on, a keypad key skips its key code here and goes on to its character below.
  if (entry->key != 0 && (!entry->keypad || (modifiers & KMOD_NUM) == 0)) {
    return AsKey(WithModifiers(entry->key, (shift ? kModShift : 0) | (ctrl ? kModCtrl : 0) | (alt ? kModAlt : 0)));
  }
  if (entry->usChar == 0) return {};
  if (entry->keypad) return (ctrl || alt) ? KeyPress{} : KeyPress{WindowAction::TextFollows, 0};
  // Left Alt is tested before Ctrl, so the two together give the Alt code; the right Alt alone
  // runs on to TextFollows.
  if (modifiers & KMOD_LALT) {
    const std::uint8_t scan = AltScanOfChar(static_cast<unsigned char>(entry->usChar));
    return scan != 0 ? AsKey(ExtendedKey(scan)) : KeyPress{};
  }
  if (ctrl) {
    const std::optional<KeyCode> code = CtrlKeyOf(KeySymbolChar(symbol), static_cast<unsigned char>(entry->usChar));
    return code ? AsKey(*code) : KeyPress{};
  }
  return {WindowAction::TextFollows, 0};
}

std::vector<KeyCode> TranslateText(std::string_view utf8) {
  std::vector<KeyCode> keys;
  while (!utf8.empty()) {
    const Utf8Char c = DecodeUtf8(utf8);
    // At least one byte goes each round, so the loop ends. Decoding resumes after a bad byte: 'a',
    // FF, 'b' gives a and b.
    utf8.remove_prefix(c.length > 0 ? c.length : 1);
    if (c.status != Utf8Status::Ok || c.ch < 0x20 || c.ch == 0x7F) continue;
    const int byte = Cp437ByteOf(c.ch);
    // Leaves out 0, which would read as the break code, along with negative results.
    if (byte > 0) keys.push_back(static_cast<KeyCode>(byte));
  }
  return keys;
}

std::vector<KeyCode> TranslateWheel(int notches) {
  constexpr int kLinesPerNotch = 3;
  const KeyCode key = notches > 0 ? kKeyUp : kKeyDown;
  // -2 notches give six Downs; 0 gives an empty list, whichever key was chosen.
  return std::vector<KeyCode>(static_cast<std::size_t>(std::abs(notches) * kLinesPerNotch), key);
}

}  // namespace platform
