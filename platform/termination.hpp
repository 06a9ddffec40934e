// Files that must not outlive the process when a terminating signal (SIGTERM,
// SIGHUP, SIGINT) ends it, such as a backing file. The signal handler removes
// them after the terminal is given back, then lets the signal end the process.
#pragma once

#include <string>

namespace platform {

// Registers path for removal on a terminating signal. At most a few paths.
void RemoveOnTermination(const std::string& path);
// Takes path off the list again (the owner removes it itself).
void ForgetOnTermination(const std::string& path);

}  // namespace platform
