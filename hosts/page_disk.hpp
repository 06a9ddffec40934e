// The whole disk in a web page (the player): the glyphs read from the PSF
// file the page put into its own file system, the menu's stand-in placed
// where the copy's MAIN.TBC points, and the disk run by the in-process
// session on the page's canvas. The disk's folder is a copy already: qel
// --web read and checked the disk as qel reads it, and the page's file
// system is the page's alone.
#pragma once

#include <string>

#include "platform/system/program_outcome.hpp"

namespace hosts {

// The player's exit code when its font or its menu's stand-in fails.
constexpr int kExitNoFont = 2;

// Runs the disk in the folder disk with the glyphs of the PSF file font;
// place, "ARTICLE:LINE" or "ARTICLE" (a permalink; empty: none), opens that
// article at that line at once, past the intro. qel's exit code,
// kExitNoFont after a message on standard error, or the end the page
// brought about (Ctrl-C where it stops the program).
platform::ProgramOutcome RunDiskInPage(const std::string& font, const std::string& disk, const std::string& place = {});

}  // namespace hosts
