// Finding the disk's files in a directory as DOS did, without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace intro {

// The path of name in directory: the entry the platform's FindEntry gives
// (the exact name, else one equal to it without regard to case); when there
// is none, the exact path, so that opening it reports why (not found, path
// not found, refused).
std::string FindInDirectory(const std::string& directory, std::string_view name);

}  // namespace intro
