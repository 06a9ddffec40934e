// The lookup of a file by name.
#pragma once

#include <string>

namespace toolkit {

// Looks for name, first hit wins: the name as given, then in the directory of
// the running executable, then in each directory of PATH (split at ":", empty
// pieces skipped). In each place an exact match wins, then a case-insensitive
// match component by component. A directory counts as found. On success
// fullName becomes the path found; on failure it is left alone.
bool LocateFile(const std::string& name, std::string& fullName);

}  // namespace toolkit
