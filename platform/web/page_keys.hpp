// The keys of a web page as the PC's key codes. A browser names a key by
// what it means on the user's layout (KeyboardEvent.key: "ArrowUp", "F1",
// "é") and by its place on the keyboard (KeyboardEvent.code: "KeyQ",
// "Digit1"). Keys without a character are read by their meaning, with their
// Shift, Ctrl and Alt forms from the PC's own table (platform/pc/key_forms);
// a character key gives its character in code page 437, its Ctrl code by the
// layout's letter, and its Alt code by its place (Alt-letters follow the
// key's place, as the PC's scan codes did). Ctrl with Alt is AltGr, which
// types characters. Ctrl-C and Ctrl-Pause are the break code 0.
#pragma once

#include <optional>
#include <string_view>

#include "platform/pc/key_codes.hpp"

namespace platform {

// The PC key for a key going down in the page (modifiers: kModShift,
// kModAlt, kModCtrl); nothing for a key that is none of the PC's (a
// modifier alone, a dead key, a character code page 437 lacks).
std::optional<KeyCode> TranslatePageKey(std::string_view key, std::string_view code, int modifiers);

}  // namespace platform
