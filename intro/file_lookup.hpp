// Finding the disk's files in a directory as DOS did, without regard to case,
// and the error numbers of a refused open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace intro {

// The path of name in directory: the exact name when it exists, else the
// first entry (in byte order) equal to it without regard to ASCII case;
// nothing when no entry matches. When the directory cannot be read, the exact
// path, so that opening it reports the reason.
std::optional<std::string> FindInDirectory(const std::string& directory, std::string_view name);

// The error number for an open that failed with errno value error:
// 53 not found, 76 path not found, 75 access refused, 67 too many files,
// 7 out of memory.
int OpenErrorNumber(int error);

}  // namespace intro
