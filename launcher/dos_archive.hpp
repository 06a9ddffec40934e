// Taking the files out of an ARJ, LZH or ARC archive. lsar lists it first
// and the listing passes CheckArchiveEntries before anything is written;
// then the archive's own Debian tool unpacks it into the empty folder (lhasa
// an LZH, arj an ARJ, arc an ARC: each reads its kind soundly, where unar
// 1.10.1 fails on ordinary members of all three), or unar where that tool is
// missing. No tool asks a question or runs anything of the archive, nor
// overwrites a file, but for a name the archive itself holds twice; what
// came out must be what the listing names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "launcher/copy_result.hpp"
#include "launcher/disk_kind.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

// Whether a tool is installed.
using ToolThere = std::function<bool(std::string_view tool)>;

// The tool that unpacks an archive of kind, or none (then missing says what
// to install: lsar and unar come in one package, unar, which every archive
// needs for its listing).
struct Unpacker {
  std::string_view tool;  // "lhasa", "arj", "arc" or "unar"; empty: none
  CopyResult missing;
};
// The archive's own tool, or unar when that is missing.
Unpacker ChooseUnpacker(DiskKind kind, const ToolThere& there);

// Whether a tool is installed, as FindTool finds it.
bool ToolInstalled(std::string_view tool);

// Unpacks the archive of kind (one of IsDosArchive) into the existing, empty
// folder to, with the tools there says are installed.
CopyResult ReadDosArchive(int archiveFd, DiskKind kind, const std::string& to, const DiskLimits& limits,
                          const ToolThere& there = ToolInstalled);

}  // namespace launcher
