// The key names of the rig and their bytes: xterm's forms, with its
// modifier parameter for the Ctrl, Alt and Shift keys; Alt and a character is
// Esc and that character, as xterm sends it with Meta sending Escape.
#include "rig/key_names.hpp"

#include <map>

namespace e2e {

namespace {

const std::map<std::string_view, std::string_view>& KeyBytes() {
  static const std::map<std::string_view, std::string_view> keys = {
      {"Up", "\x1b[A"},        {"Down", "\x1b[B"},      {"Right", "\x1b[C"},      {"Left", "\x1b[D"},
      {"Home", "\x1b[H"},      {"End", "\x1b[F"},       {"PgUp", "\x1b[5~"},      {"PgDn", "\x1b[6~"},
      {"Ins", "\x1b[2~"},      {"Del", "\x1b[3~"},      {"F1", "\x1bOP"},         {"F2", "\x1bOQ"},
      {"F3", "\x1bOR"},        {"F4", "\x1bOS"},        {"F5", "\x1b[15~"},       {"F6", "\x1b[17~"},
      {"F7", "\x1b[18~"},      {"F8", "\x1b[19~"},      {"F9", "\x1b[20~"},       {"F10", "\x1b[21~"},
      {"Enter", "\r"},         {"Esc", "\x1b"},         {"Tab", "\t"},            {"Backspace", "\x7f"},
      {"C-Left", "\x1b[1;5D"}, {"C-Right", "\x1b[1;5C"}, {"C-Home", "\x1b[1;5H"}, {"C-End", "\x1b[1;5F"},
      {"C-PgUp", "\x1b[5;5~"}, {"C-PgDn", "\x1b[6;5~"}, {"C-Up", "\x1b[1;5A"},   {"C-Down", "\x1b[1;5B"},
      {"A-Up", "\x1b[1;3A"},   {"A-Left", "\x1b[1;3D"},   {"S-F1", "\x1b[1;2P"},    {"C-F1", "\x1b[1;5P"},
      {"A-F1", "\x1b[1;3P"},   {"S-F3", "\x1b[1;2R"},     {"C-F3", "\x1b[1;5R"},
  };
  return keys;
}

}  // namespace

std::string KeyNameBytes(std::string_view key) {
  const auto& keys = KeyBytes();
  if (auto it = keys.find(key); it != keys.end()) return std::string(it->second);
  if (key.size() == 3 && key.starts_with("C-")) return std::string(1, static_cast<char>(key[2] & 0x1F));
  if (key.size() > 2 && key.starts_with("A-")) return std::string(1, '\x1b').append(key.substr(2));
  return std::string(key);
}

}  // namespace e2e
