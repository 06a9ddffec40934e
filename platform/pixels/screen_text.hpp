// The screen's text as a person copies it: each cell's glyph in UTF-8 (the
// PC's pictures for the control bytes, never a control character), rows
// ended by a line feed, blanks at the ends of rows and blank rows at the end
// left out. For a window's clipboard and a page's text.
#pragma once

#include <string>

#include "platform/pc/video_memory.hpp"

namespace platform {

std::string ScreenTextUtf8(const VideoMemory& video);

// One row (from 1) of it, without the line feed.
std::string RowTextUtf8(const VideoMemory& video, int row);

// Code-page-437 text in UTF-8 as the screen shows it, glyph for glyph.
std::string GlyphsUtf8(std::string_view cp437);

}  // namespace platform
