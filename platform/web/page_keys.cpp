// The page's keys: a table of the named keys, the US layout's character of
// each place for the Alt forms, and the code page for the characters.
#include "platform/web/page_keys.hpp"

#include <algorithm>
#include <array>

#include "platform/pc/key_forms.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/utf8.hpp"

namespace platform {

namespace {

// Translates one browser key event into a PC key code by trying its meanings in a fixed order.
// TranslatePageKey checks for the break keys, then looks the name up in kNamedKeys, and last
// decodes it as a single character for CharacterKey, which picks the Alt, Ctrl or plain form.
// UsCharOf supplies the US character of the key's place for the Alt and Ctrl forms. Nothing is
// kept between calls.
struct NamedKey {
  std::string_view name;  // KeyboardEvent.key
  KeyCode key;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {"Escape", kKeyEsc},     {"Esc", kKeyEsc},          {"Enter", kKeyEnter},    {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab},        {"F1", kKeyF1},            {"F2", kKeyF2},          {"F3", kKeyF3},
    {"F4", kKeyF4},          {"F5", kKeyF5},            {"F6", kKeyF6},          {"F7", kKeyF7},
    {"F8", kKeyF8},          {"F9", kKeyF9},            {"F10", kKeyF10},        {"F11", kKeyF11},
    {"F12", kKeyF12},        {"ArrowUp", kKeyUp},       {"ArrowDown", kKeyDown}, {"ArrowLeft", kKeyLeft},
    {"ArrowRight", kKeyRight}, {"Home", kKeyHome},      {"End", kKeyEnd},        {"PageUp", kKeyPgUp},
    {"PageDown", kKeyPgDn},  {"Insert", kKeyIns},       {"Delete", kKeyDel},
});

// The character a key's place carries on the US layout (KeyboardEvent.code).
struct Place {
  std::string_view code;
  char usChar;
};

constexpr auto kPlaces = std::to_array<Place>({
    {"Minus", '-'},     {"Equal", '='},      {"BracketLeft", '['}, {"BracketRight", ']'}, {"Backslash", '\\'},
    {"Semicolon", ';'}, {"Quote", '\''},     {"Backquote", '`'},   {"Comma", ','},        {"Period", '.'},
    {"Slash", '/'},     {"Space", ' '},      {"IntlBackslash", '<'},
});

// KeyQ gives 'q' and Digit1 gives '1', worked out from the code itself; a place not known here,
// such as Numpad1, gives 0.
char UsCharOf(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  const auto* hit = std::find_if(kPlaces.begin(), kPlaces.end(), [code](const Place& p) { return p.code == code; });
  return hit == kPlaces.end() ? 0 : hit->usChar;
}

// The one character key names, if it names exactly one.
std::optional<char32_t> OneCharacter(std::string_view key) {
  // DecodeUtf8 reads the first byte without looking at the size, so an empty key must stop here.
  if (key.empty()) return std::nullopt;
  const Utf8Char c = DecodeUtf8(key);
  // The character must fill the whole key: the S of "Shift" decodes with length 1, but the name
  // has 5 bytes, so nothing is typed.
  if (c.status != Utf8Status::Ok || c.length != key.size()) return std::nullopt;
  return c.ch;
}

std::optional<KeyCode> CharacterKey(char32_t ch, std::string_view code, int modifiers) {
  const bool ctrl = (modifiers & kModCtrl) != 0;
  const bool alt = (modifiers & kModAlt) != 0;
  if (alt && !ctrl) {
    char usChar = UsCharOf(code);
    // Without a known place the typed character is used if it is ASCII, so Alt with the keypad's 1
    // is looked up as '1'.
    if (usChar == 0 && ch < 0x80) usChar = static_cast<char>(ch);
    const std::uint8_t scan = AltScanOfChar(static_cast<unsigned char>(usChar));
    if (scan == 0) return std::nullopt;
    return ExtendedKey(scan);
  }
  if (ctrl && !alt) return CtrlKeyOf(ch, static_cast<unsigned char>(UsCharOf(code)));
  // Reached with neither Ctrl nor Alt, or with both (AltGr). Shift needs no handling, as ch
  // already reflects it.
  const int byte = Cp437ByteOf(ch);
  // The lower bound drops negative results too, and keeps a character from arriving as a control
  // code.
  if (byte < 0x20 || byte == 0x7F) return std::nullopt;
  return CharKey(static_cast<std::uint8_t>(byte));
}

}  // namespace

std::optional<KeyCode> TranslatePageKey(std::string_view key, std::string_view code, int modifiers) {
  const bool ctrl = (modifiers & kModCtrl) != 0;
  if (ctrl && (key == "Pause" || key == "Cancel")) return kKeyBreak;
  const auto* named =
      std::find_if(kNamedKeys.begin(), kNamedKeys.end(), [key](const NamedKey& k) { return k.name == key; });
  if (named != kNamedKeys.end()) return WithModifiers(named->key, modifiers & (kModShift | kModAlt | kModCtrl));
  if (const std::optional<char32_t> ch = OneCharacter(key)) return CharacterKey(*ch, code, modifiers);
  return std::nullopt;
}

}  // namespace platform
