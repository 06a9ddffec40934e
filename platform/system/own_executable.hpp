// The running program's own executable as the system shows it: the file
// itself and the folder it stands in. The programs find what they ship with
// beside it (tavrex a file, qel its programs and the sample disk), never
// through the build.
#pragma once

#include <string>

namespace platform {

// The name under which the system shows the running program's executable.
inline constexpr const char* kOwnExecutable = "/proc/self/exe";

// The folder of the running executable, links resolved; empty when it cannot be told.
std::string ExecutableDirectory();

}  // namespace platform
