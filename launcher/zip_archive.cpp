// The listing's lines: "Archive:", "Zip file size: S bytes, number of
// entries: N", then N lines of permissions, version, host, size, type,
// method, date, time and the name (which may hold blanks), then the totals.
// A type of upper-case letters ("TX", "BX") marks an encrypted entry.
#include "launcher/zip_archive.hpp"

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>

#include "launcher/disk_tools.hpp"
#include "platform/system/signal_relay.hpp"

namespace launcher {

namespace {

constexpr std::string_view kEntriesLabel = "number of entries: ";
constexpr int kFieldsBeforeName = 8;

// Splits the next line off text.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

std::optional<std::uint64_t> Number(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

std::optional<ArchiveEntry> ParseEntryLine(std::string_view line) {
  std::string_view fields[kFieldsBeforeName];
  std::size_t at = 0;
  for (auto& field : fields) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos) return std::nullopt;
    field = line.substr(at, end - at);
    at = end;
  }
  if (at + 1 >= line.size()) return std::nullopt;
  ArchiveEntry entry;
  entry.name = std::string(line.substr(at + 1));
  const auto size = Number(fields[3]);
  if (!size || fields[0].empty() || fields[4].empty()) return std::nullopt;
  entry.size = *size;
  entry.directory = fields[0].front() == 'd' || entry.name.back() == '/';
  entry.link = fields[0].front() == 'l';
  entry.encrypted = std::isupper(static_cast<unsigned char>(fields[4].front())) != 0;
  return entry;
}

// The first sentence unzip gives as its reason, past its "Archive:" and
// "[name]" lines.
std::string FirstReason(std::string_view words) {
  while (!words.empty()) {
    std::string_view line = NextLine(words);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.substr(0, 8) == "Archive:" || line.front() == '[') continue;
    return std::string(line.substr(0, line.find(". ")));
  }
  return {};
}

// The failure of a run of unzip, told by its reason on standard error (or,
// without one there, on standard output).
CopyResult UnzipFailure(const ToolResult& result) {
  std::string reason = FirstReason(result.errors);
  if (reason.empty()) reason = FirstReason(result.output);
  return ToolFailure(result, "unzip", reason);
}

}  // namespace

std::optional<std::vector<ArchiveEntry>> ParseZipListing(std::string_view listing) {
  std::optional<std::uint64_t> count;
  while (!listing.empty() && !count) {
    const std::string_view line = NextLine(listing);
    const std::size_t label = line.find(kEntriesLabel);
    if (line.substr(0, 14) == "Zip file size:" && label != std::string_view::npos) {
      count = Number(line.substr(label + kEntriesLabel.size()));
    }
  }
  if (!count) return std::nullopt;
  std::vector<ArchiveEntry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (listing.empty()) return std::nullopt;
    auto entry = ParseEntryLine(NextLine(listing));
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

CopyResult ReadZipArchive(int zipFd, const std::string& to, const DiskLimits& limits) {
  ToolRun list;
  list.tool = "unzip";
  list.args = {"-Z", "-s", std::string(kToolDiskPath)};
  list.diskFd = zipFd;
  const ToolResult listed = RunTool(list);
  if (!listed.Succeeded() || listed.outputCut) return UnzipFailure(listed);
  const auto entries = ParseZipListing(listed.output);
  if (!entries) return {CopyProblem::Damaged, "unzip -Z"};
  if (const CopyResult refused = CheckArchiveEntries(*entries, limits); !refused.Ok()) return refused;
  if (entries->empty()) return {};

  ToolRun unpack;
  unpack.tool = "unzip";
  unpack.args = {"-qq", "-n", std::string(kToolDiskPath), "-d", to};
  unpack.diskFd = zipFd;
  unpack.workDir = to;
  unpack.fileSizeLimit = limits.maxBytes + 1;
  const ToolResult unpacked = RunTool(unpack);
  // Exit code 1 is a warning only (a name that came twice, kept once).
  const bool ran = unpacked.started && WIFEXITED(unpacked.waitStatus) && WEXITSTATUS(unpacked.waitStatus) <= 1;
  if (!ran || platform::ReceivedSignal() != 0) return UnzipFailure(unpacked);
  return CheckCopiedTree(to, limits, PromisedBytes(*entries));
}

}  // namespace launcher
