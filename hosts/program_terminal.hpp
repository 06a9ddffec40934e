// The terminal a program opens: its screen drawn as on the PC
// (platform/terminal/terminal_console.hpp), or written as plain lines for a
// screen reader or a braille display (platform/terminal/plain_console.hpp)
// when --plain asks for it or QEL_PLAIN is set and not empty. qel --plain
// sets QEL_PLAIN for the programs it starts (the intro, the disk's menu
// module, qel-menu and the tavrex it starts), which take no such option.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/pc/console.hpp"
#include "platform/terminal/terminal_options.hpp"

namespace hosts {

constexpr std::string_view kPlainVariable = "QEL_PLAIN";

// True when QEL_PLAIN is set and not empty.
bool PlainLinesWanted();
// Sets QEL_PLAIN, so that the programs started from now on write plain lines.
void PassPlainLinesOn();
// Opens the terminal with the program's options, as plain lines when plain.
std::unique_ptr<platform::Console> OpenProgramTerminal(const platform::TerminalOptions& options, bool plain,
                                                       std::string& error);

}  // namespace hosts
