// qel's whole disk in one window: the window opened with its font (before
// the disk is read), the launcher's private copy run by the in-process
// session, and the window's end (closed, Ctrl-C in the intro, a terminating
// signal) caught here once the private folder went as everything unwound.
// When no terminal is on standard input, output or error (qel started from a
// file manager), a disk that cannot be read is told in a message box too.
#pragma once

#include <string>

#include "hosts/window_start.hpp"
#include "platform/system/program_outcome.hpp"

namespace hosts {

// Runs the disk at path in a window, menuProgram in the copy's MAIN.TBC,
// from its menu on when atMenu; options may bring a test's time (the title
// is set here). qel's exit code, or the end the window brought about.
platform::ProgramOutcome RunDiskInWindow(const std::string& path, const std::string& menuProgram,
                                         const WindowRequest& request, platform::WindowOptions options = {},
                                         bool atMenu = false);

}  // namespace hosts
