// Texts for the user's eyes on standard error: why a system call failed, in
// Dutch like every other text of the programs, and text from outside (a
// file's or folder's name, a line of a file) made safe for the terminal.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// text with every control character (C0, DEL, and C1: as a UTF-8 character
// in UTF-8 text, as a byte in other text) replaced by "?".
std::string Printable(std::string_view text);
// Why a system call failed (an errno value), in a few Dutch words.
std::string ReasonText(int error);

}  // namespace platform
