// The own tools as they are called: lhasa without its force, so that a name
// already there is a failure and never overwritten; arj with -n (new files
// only: the first of two names is kept without a question) and -y (no other
// question either), ARJ_SW ignored (-+); arc plainly (it refuses a name with
// a path in it). Only when the listing names a file twice may lhasa (f) and
// arc (o) put the later over the earlier: else lhasa would stop at it and
// arc ask forever. Each reads the archive as kToolDiskPath in the folder it
// unpacks into.
#include "launcher/dos_archive.hpp"

#include <array>
#include <cctype>

#include "launcher/archive_entries.hpp"
#include "launcher/disk_tools.hpp"
#include "launcher/listed_copy.hpp"
#include "launcher/lsar_listing.hpp"

namespace launcher {

namespace {

struct OwnTool {
  DiskKind kind;
  std::string_view tool;  // also the Debian package that holds it
};
constexpr std::array<OwnTool, 3> kOwnTools = {{{DiskKind::Lzh, "lhasa"}, {DiskKind::Arj, "arj"}, {DiskKind::Arc, "arc"}}};

std::string_view OwnToolOf(DiskKind kind) {
  for (const OwnTool& own : kOwnTools) {
    if (own.kind == kind) return own.tool;
  }
  return "unar";
}

// The words that mark the line in which lhasa ("Failure"), arj ("CRC error!")
// and arc ("fails CRC check", "illegal filename") say what went wrong.
constexpr std::array<std::string_view, 3> kFailureWords = {"error", "fail", "illegal"};

bool NamesAFailure(std::string_view line) {
  std::string lower(line);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view word : kFailureWords) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// A line of progress as the terminal would show it: what follows its last
// carriage return, blanks and tabs run together.
std::string Shown(std::string_view line) {
  if (const std::size_t cr = line.rfind('\r'); cr != std::string_view::npos) line.remove_prefix(cr + 1);
  std::string shown;
  for (char c : line) {
    const bool blank = c == ' ' || c == '\t';
    if (blank && (shown.empty() || shown.back() == ' ')) continue;
    shown += blank ? ' ' : c;
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

std::string FirstFailureLine(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string line = Shown(text.substr(0, end));
    if (NamesAFailure(line)) return line;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return {};
}

// Why the tool failed, in its own words: unar's last line of errors; for the
// own tools the first line, on either output, that names the failure.
std::string FailureWords(const ToolResult& result, std::string_view tool) {
  if (result.outputCut) return {};
  if (tool == "unar") return LastLine(result.errors);
  std::string words = FirstFailureLine(result.errors);
  if (words.empty()) words = FirstFailureLine(result.output);
  if (words.empty()) words = Shown(LastLine(result.errors));
  return words;
}

std::vector<std::string> UnpackArgs(std::string_view tool, bool twins, const std::string& to) {
  const std::string disk(kToolDiskPath);
  if (tool == "lhasa") return {twins ? "xf" : "x", disk};
  // arj adds ".arj" to a name without an extension; a name ending in "." has an empty one.
  if (tool == "arj") return {"x", "-n", "-y", "-i", "-+", disk + "."};
  if (tool == "arc") return {twins ? "xo" : "x", disk};
  return {"-o", to, "-D", "-nr", "-s", "-q", "-k", "skip", "-e", kNameEncoding, disk};
}

}  // namespace

bool ToolInstalled(std::string_view tool) { return !FindTool(tool).empty(); }

Unpacker ChooseUnpacker(DiskKind kind, const ToolThere& there) {
  const std::string_view own = OwnToolOf(kind);
  const std::string_view tool = there(own) ? own : there("unar") ? std::string_view("unar") : std::string_view();
  if (there("lsar") && !tool.empty()) return {tool, {}};
  if (tool.empty()) return {{}, {CopyProblem::UnpackerMissing, std::string(own)}};
  return {{}, {CopyProblem::ToolMissing, "unar"}};
}

CopyResult ReadDosArchive(int archiveFd, DiskKind kind, const std::string& to, const DiskLimits& limits,
                          const ToolThere& there) {
  const Unpacker unpacker = ChooseUnpacker(kind, there);
  if (unpacker.tool.empty()) return unpacker.missing;
  LsarListing listing;
  if (const CopyResult listed = ListDosArchive(archiveFd, kind, listing); !listed.Ok()) return listed;
  if (const CopyResult refused = CheckArchiveEntries(listing.entries, limits); !refused.Ok()) return refused;
  if (listing.entries.empty()) return {};

  ToolRun unpack;
  unpack.tool = std::string(unpacker.tool);
  unpack.args = UnpackArgs(unpacker.tool, NamesAFileTwice(listing.entries), to);
  unpack.diskFd = archiveFd;
  unpack.workDir = to;
  unpack.fileSizeLimit = limits.maxBytes + 1;
  const ToolResult unpacked = RunTool(unpack);
  if (!unpacked.Succeeded()) return ToolFailure(unpacked, unpacker.tool, FailureWords(unpacked, unpacker.tool));
  if (const CopyResult counted = CheckCopiedTree(to, limits); !counted.Ok()) return counted;
  return CheckCopyAgainstListing(to, listing.entries, limits);
}

}  // namespace launcher
