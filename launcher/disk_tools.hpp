// The tools that read a disk for qel (mtools, unzip, lsar of the unar
// package, and the DOS archivers' own: lhasa, arj, arc, or unar), started
// with posix_spawn and an argument vector, never through a shell.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/copy_result.hpp"

namespace launcher {

// The disk's descriptor in a tool, and the name the tool opens it by.
constexpr int kToolDiskFd = 3;
constexpr std::string_view kToolDiskPath = "/dev/fd/3";
static_assert(kToolDiskPath.back() - '0' == kToolDiskFd);

// A tool that reads a disk: found in a fixed list of system folders (never
// along the user's PATH), run in a session of its own (no terminal to ask
// questions on), with standard input from /dev/null, a small fixed
// environment, and the disk as descriptor kToolDiskFd.
struct ToolRun {
  std::string tool;               // "mcopy", "unzip", ...
  std::vector<std::string> args;  // after the tool's name
  int diskFd = -1;                // given to the tool as kToolDiskFd (kToolDiskPath); -1: none
  std::string workDir;            // the tool's working directory; empty: qel's own
  // The largest file the tool may write (0: no limit of qel's); the user's
  // own soft limit holds where it is smaller.
  std::uint64_t fileSizeLimit = 0;
};

struct ToolResult {
  bool found = false;      // false: the tool is not installed
  bool started = false;    // false: it could not be started
  int waitStatus = 0;
  std::string output;      // its standard output (at most kMaxToolOutput bytes)
  bool outputCut = false;  // true when it wrote more than that (both outputs together): it was stopped
  std::string errors;      // the start of its standard error
  std::uint64_t userFileLimit = 0;  // the user's soft file-size limit, when it was the one in force
  std::string workDir;              // where it ran (and wrote)
  bool Succeeded() const;  // ran and exited with 0
};

constexpr std::size_t kMaxToolOutput = 8 * 1024 * 1024;

// The tool's path in the fixed tool folders, or empty.
std::string FindTool(std::string_view tool);
// The Debian package that holds tool ("mdir" is in mtools, "lsar" in unar).
std::string_view PackageOf(std::string_view tool);
// The soft limit of this process on the size of a file it writes (ulimit
// -f), in bytes; 0 when there is none.
std::uint64_t UserFileSizeLimit();
// The last line of a tool's words, without the line ends and blanks after it.
std::string LastLine(std::string_view text);
// Runs the tool to its end, or until it has written more than
// kMaxToolOutput; terminating signals reach it through the relay.
ToolResult RunTool(const ToolRun& run);

// What a failed run of tool means for the copy: the tool is missing (said
// by its package), a terminating signal came, a file passed the size limit
// (SIGXFSZ: qel's, or the user's own, also when the tool takes it as a
// full disk), the private folder's file system is full (the tool's words
// say so), or else the disk is damaged, said as "tool: reason".
CopyResult ToolFailure(const ToolResult& result, std::string_view tool, std::string_view reason);

}  // namespace launcher
