// Opening a program's window (in the window program, qel-window): the font
// loaded first, so a missing or damaged one stops everything before anything
// is shown, then the window with the options asked for (window_choice.hpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hosts/window_choice.hpp"
#include "platform/pixels/pixel_console.hpp"
#include "platform/window/window_console.hpp"

namespace hosts {

// The window for program with the font, scale and aspect of request, the
// monochrome wish of NO_COLOR and screenshots in the folder the program was
// started from, named after it; options brings the rest (title, hooks).
// Null after telling why (see Tell).
std::unique_ptr<platform::WindowConsole> StartWindow(const WindowRequest& request, std::string_view program,
                                                     platform::WindowOptions options);

// The PC's pixels in the terminal for program (the window program's
// --in-terminal): the font as for the window, then the pixel console on the
// terminal in the form and cell size named. Null after telling why.
std::unique_ptr<platform::PixelConsole> StartPixelTerminal(const WindowRequest& request, std::string_view program);

// Tells the user: "program: message" on standard error (unless onStandardError
// is false: it is there already), and in a message box as well when no
// terminal is on standard input, output or error (a program started from a
// file manager, whose standard error nobody reads; a script's call, with
// any terminal, never waits for a box).
void Tell(std::string_view program, const std::string& message, bool onStandardError = true);

}  // namespace hosts
