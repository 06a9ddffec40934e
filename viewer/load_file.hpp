// Loading a text into the line store: a line ends at CR, LF or CR LF, Ctrl-Z
// or the physical end ends the text, tabs are expanded every 8 columns and
// 128 characters are kept. A text that is valid UTF-8 with at least one
// character of more bytes is decoded into code page 437 as it loads; any
// other text is loaded byte for byte. The first screen shows as soon as it
// has been read; Esc or Ctrl-C stops the reading, keeping what was read.
// Afterwards a notice tells when lines were cut, lines beyond 64000 were left
// out, or the reading was stopped.
#pragma once

#include <string>

#include "reading/text_source.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer {

// Loads an opened text into the store (closing it) and shows its first
// screen; clears the bookmarks; then the notice of the report, if any. A
// failure while reading, storing or closing is fatal.
void LoadText(ViewerState& state, reading::TextSource& source);

// The loading message for a path, fitted to width characters (the tail of a
// long path behind "...").
std::string LoadingMessage(const std::string& fileName, int width);
// The Bytes field's text for a size: its decimal digits, or whole megabytes
// ("12345 MB") for a size of more than 10 digits (a stream read for long).
std::string BytesText(long long size);

}  // namespace viewer
