// Finding a program to start by its name: beside the running program first,
// since the programs of the disk stand side by side (in the build folder,
// in libexec/qel/), then along PATH. A program is a regular file the user
// may execute.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The folders of the PATH environment variable in order: split at ":",
// empty pieces skipped.
std::vector<std::string> SearchPathFolders();

// True when path is a regular file that may be executed.
bool IsRunnableProgram(const std::string& path);
// The path of name in the first PATH folder that holds it as a runnable
// program (PATH split at ":", empty pieces skipped), or empty.
std::string FindOnPath(const std::string& name);
// name in ownFolder when it is a runnable program there, else FindOnPath.
std::string FindProgram(const std::string& name, const std::string& ownFolder);
// The same beside the running executable (ExecutableDirectory).
std::string FindProgram(const std::string& name);
// A value for PATH that finds what stands in folder first: folder, then
// PATH as it is (folder is not repeated when it already stands first).
std::string SearchPathWith(const std::string& folder);

}  // namespace platform
