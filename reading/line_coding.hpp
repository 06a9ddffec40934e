// A line read from a file as the store holds it: its code-page-437 bytes (as
// read, or decoded from UTF-8 by platform/text/text_decoding) with tabs
// expanded every 8 columns and 128 characters kept; the line counts as cut
// when anything but blanks was dropped.
#pragma once

#include <cstddef>
#include <string_view>

#include "reading/stored_line.hpp"

namespace reading {

// The stored form of chars (code-page-437 bytes): tabs expanded, cut to 128.
// True when the line was cut: a character other than a blank lay beyond 128,
// or truncated (the reader skipped more of the line than blanks). pictures
// (null, or one flag per byte of chars) marks the bytes decoded from
// characters beyond ASCII: a byte 9 among them is the picture ○, not a tab.
bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line, const bool* pictures = nullptr);

}  // namespace reading
