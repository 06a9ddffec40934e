// The screenshots of the desktop's files, made by the programs' own code on
// the headless console and drawn by the rasterizer as the window shows
// them: the disk's title screen while its logo twinkles into view, and the
// disk's menu. The virtual clock (and the intro's random numbers, seeded
// from it) makes them the same at every build.
#pragma once

#include <optional>
#include <string>

#include "platform/pc/video_memory.hpp"

namespace desktop {

// The intro's title screen of the disk in folder disk, the logo as it
// twinkled for ten seconds; none when the intro does not reach it.
std::optional<platform::VideoMemory> TitleScreen(const std::string& disk);

// The disk's menu as it first waits for a key.
std::optional<platform::VideoMemory> MenuScreen(const std::string& disk);

}  // namespace desktop
