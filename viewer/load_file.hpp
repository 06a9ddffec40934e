// Loading a text file into the line store: carriage return ends a line (a
// line feed right after it belongs to the line end), Ctrl-Z or the physical
// end ends the file, 255 characters of a line are read, tabs are expanded
// every 8 columns and 128 characters are kept. The first screen shows as soon
// as it has been read.
#pragma once

#include <string>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Reads the named file into the store and shows its first screen; clears the
// bookmarks. Every failure is fatal.
void LoadFile(ViewerState& state, const std::string& name);

// The loading message for a path, fitted to width characters (the tail of a
// long path behind "...").
std::string LoadingMessage(const std::string& fileName, int width);

}  // namespace viewer
