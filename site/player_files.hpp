// The web player's files, as share/qel/web holds them and a site carries
// them: one table, so every writer names a file by its part, never by its
// place in a list.
#pragma once

#include <array>
#include <string_view>

namespace site {

enum class PlayerPart { PlayerScript, PlayerWasm, PageScript, PageStyle };

struct PlayerFile {
  PlayerPart part;
  std::string_view name;
};

inline constexpr std::array<PlayerFile, 4> kPlayerFiles = {{
    {PlayerPart::PlayerScript, "qel-player.js"},
    {PlayerPart::PlayerWasm, "qel-player.wasm"},
    {PlayerPart::PageScript, "player_page.js"},
    {PlayerPart::PageStyle, "player_page.css"},
}};

// The file's name for a part.
constexpr std::string_view PlayerFileName(PlayerPart part) {
  for (const PlayerFile& file : kPlayerFiles) {
    if (file.part == part) return file.name;
  }
  return {};
}

}  // namespace site
