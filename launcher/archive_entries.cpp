// The check goes entry by entry and stops at the first reason, so the
// message names the entry that caused it.
#include "launcher/archive_entries.hpp"

#include <set>
#include <string_view>

#include "platform/text/dos_files.hpp"

namespace launcher {

// Judges an archive from its listing alone: whether to refuse it, how many bytes it will take and
// whether file names repeat. PromisedBytes adds without an overflow test, so it relies on a list
// that passed CheckArchiveEntries, whose sum stays within maxBytes.
CopyResult CheckArchiveEntries(const std::vector<ArchiveEntry>& entries, const DiskLimits& limits) {
  if (entries.size() > limits.maxEntries) return {CopyProblem::TooLarge, {}};
  std::uint64_t bytes = 0;
  for (const ArchiveEntry& entry : entries) {
    std::string_view name = entry.name;
    if (entry.directory && !name.empty() && name.back() == '/') name.remove_suffix(1);
    if (CopyResult refused = CheckListedName(name, entry.directory, limits); !refused.Ok()) {
      refused.detail = refused.detail.empty() ? std::string() : entry.name;
      return refused;
    }
    if (entry.link) return {CopyProblem::Link, entry.name};
    if (entry.encrypted) return {CopyProblem::Encrypted, entry.name};
    // Subtracting cannot wrap, as bytes never exceeds maxBytes, while adding a huge size could:
    // with 90 of 100 used, 11 is refused.
    if (entry.size > limits.maxBytes - bytes) return {CopyProblem::TooLarge, {}};
    bytes += entry.size;
  }
  return {};
}

std::uint64_t PromisedBytes(const std::vector<ArchiveEntry>& entries) {
  std::set<std::string_view> seen;
  std::uint64_t bytes = 0;
  for (const ArchiveEntry& entry : entries) {
    if (!entry.directory && seen.insert(entry.name).second) bytes += entry.size;
  }
  return bytes;
}

bool NamesAFileTwice(const std::vector<ArchiveEntry>& entries) {
  std::set<std::u32string> seen;
  for (const ArchiveEntry& entry : entries) {
    // Compares folded names, where PromisedBytes compares exact ones: names differing only in case
    // repeat here but are both added there.
    if (!entry.directory && !seen.insert(platform::FoldedName(entry.name)).second) return true;
  }
  return false;
}

}  // namespace launcher
