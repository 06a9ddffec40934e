// The first screen a person meets, drawn without a display: a disk's (the
// opening picture of its intro as it stands before the copy notice, or its
// menu when it has no intro) and a file's in the viewer. The programs run
// as they always do, on a console of their own with a virtual clock (so
// the screen is the same at every run); once the screen stands, every
// further wait is ended by Esc, so they end at once.
#pragma once

#include <optional>
#include <string>

#include "platform/pc/video_memory.hpp"

namespace session {

// The disk in folder (a copy read and checked before): 80 x 25 cells.
platform::VideoMemory DiskFirstScreen(const std::string& folder);

// The file at path as tavrex shows it first (charset as tavrex's -c;
// empty: the UTF-8 rule): 80 x 25 cells.
platform::VideoMemory FileFirstScreen(const std::string& path, const std::string& charset = {});

// The first ANSI picture among the articles the menu lists of the disk in
// folder, as the art view shows it first (bright backgrounds where it
// asks): 80 x 25 cells; nothing when the disk lists no picture.
std::optional<platform::VideoMemory> FirstPictureScreen(const std::string& folder);

}  // namespace session
