// The line store (a virtual array of 64000 lines of 129 bytes) and the loading
// of a text file into it: carriage return ends a line (a line feed right after
// it belongs to the line end), Ctrl-Z or the physical end ends the file, 255
// characters of a line are read, tabs are expanded every 8 columns and 128
// characters are kept.
#pragma once

#include <string>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Line n (from 1); a failing store is a fatal error.
StoredLine FetchLine(ViewerState& state, std::uint16_t n);
// Stores line n (from 1); a failing store is a fatal error.
void StoreLine(ViewerState& state, std::uint16_t n, const StoredLine& line);
// Reads the named file into the store and shows its first screen.
void LoadFile(ViewerState& state, const std::string& name);

// The loading message for a path, fitted to width characters (the tail of a
// long path behind "...").
std::string LoadingMessage(const std::string& fileName, int width);

}  // namespace viewer
