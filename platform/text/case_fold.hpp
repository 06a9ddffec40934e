// The one case fold over code-page-437 bytes: a-z to A-Z and the accented
// small letters to their capitals, or to the plain capital where code page 437
// has no accented one. Every byte not listed maps to itself. The search, the
// yes/no questions and the case-insensitive lookup of file names all fold
// through this table.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct CaseFold {
  std::uint8_t small;
  std::uint8_t capital;
};

// The accented letters, as code-page-437 byte pairs.
inline constexpr CaseFold kAccentedFolds[] = {
    {129, 154},  // ü -> Ü
    {130, 144},  // é -> É
    {131, 'A'},  // â
    {132, 142},  // ä -> Ä
    {133, 'A'},  // à
    {134, 143},  // å -> Å
    {135, 128},  // ç -> Ç
    {136, 'E'},  // ê
    {137, 'E'},  // ë
    {138, 'E'},  // è
    {139, 'I'},  // ï
    {140, 'I'},  // î
    {141, 'I'},  // ì
    {145, 146},  // æ -> Æ
    {147, 'O'},  // ô
    {148, 153},  // ö -> Ö
    {149, 'O'},  // ò
    {150, 'U'},  // û
    {151, 'U'},  // ù
    {152, 'Y'},  // ÿ
    {160, 'A'},  // á
    {161, 'I'},  // í
    {162, 'O'},  // ó
    {163, 'U'},  // ú
    {164, 165},  // ñ -> Ñ
    {166, 'A'},  // ª
    {167, 'O'},  // º
};

// The whole fold as a 256-entry table.
inline constexpr std::array<std::uint8_t, 256> kUpperCaseTable = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
  for (const CaseFold& fold : kAccentedFolds) table[fold.small] = fold.capital;
  return table;
}();

constexpr std::uint8_t FoldCase(std::uint8_t byte) { return kUpperCaseTable[byte]; }

}  // namespace platform
