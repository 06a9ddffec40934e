// Start-up, shut-down and the main sequence of the viewer.
#pragma once

#include <string>
#include <vector>

#include "platform/console.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer {

// True when argument 1 asks for the usage text ("?" anywhere, -h, --help).
bool UsageRequested(const std::vector<std::string>& args);
// The two-line usage text, each line followed by an empty line.
std::string UsageText();

// The whole viewer on an opened console: StartUp, CommandLoop, ShutDown.
// args are the arguments after the program name. Returns the exit code.
int RunViewer(platform::Console& console, const std::vector<std::string>& args);

void StartUp(ViewerState& state, const std::vector<std::string>& args);
void ShutDown(ViewerState& state);

}  // namespace viewer
