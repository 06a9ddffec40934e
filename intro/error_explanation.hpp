// The plain Dutch line written on standard error after an error report, so
// the user reads in words what the number on the screen means: which file,
// and why. Every text from outside (a directory's name, a line of a file) is
// made safe for the terminal before it is put in.
#pragma once

#include <string>
#include <string_view>

#include "intro/error_report.hpp"
#include "platform/system/system_text.hpp"

namespace intro {

// The directory as the user knows it: "." becomes the current directory's path.
std::string DirectoryText(const std::string& directory);

// For an open of path (looked up in directory) that failed with error: the
// missing file for 53, else the file and why.
std::string OpenFailureExplanation(const std::string& path, const std::string& directory, int error);
// For a read of path that failed with error.
std::string ReadFailureExplanation(const std::string& path, int error);
// For a line file that holds found of the needed lines.
std::string ShortFileExplanation(const std::string& path, int found, int needed);
// The same for a line file whose lines end in line feeds alone, which end no line here.
std::string LineFeedFileExplanation(const std::string& path, int found, int needed);
// For a position off a display of haveColumns x haveRows, where a screen of
// needColumns x needRows is drawn.
std::string DisplaySizeExplanation(int needColumns, int needRows, int haveColumns, int haveRows);
// The line for a number when nothing more is known.
std::string GenericExplanation(ErrorNumber number);

}  // namespace intro
