// First the copy is settled: an entry the listing does not name exactly but
// does without regard to case is the listed one in other letters; a file
// takes the listed name, and a folder too, or it is merged into the listed
// folder when that is there already (lhasa lowers a whole name only when
// all of it is in capitals, so LESSEN/Les een.txt and LESSEN/R.ASC come out
// in two folders, LESSEN and lessen). Then each listed entry is looked up
// up, and the copy's entries are counted against the listed paths.
#include "launcher/listed_copy.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <set>

#include "platform/system/folder_lookup.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"

namespace launcher {

namespace {

// The listing's paths, the folders on their way included.
struct ListedPaths {
  std::set<std::string> own;    // as the archive holds them (code page 437)
  std::set<std::string> named;  // those, and as lsar gives them (UTF-8)
  // Each listed folder's entries (as the archive holds them) by their case-folded names.
  std::map<std::string, std::map<std::u32string, std::string>> inFolder;
};

// A piece of a listed name as the archive holds it: in code page 437, when
// lsar's UTF-8 has that form (it always does for the names it read in it).
std::string OwnBytes(std::string_view part) {
  std::string own = platform::Utf8ToCp437(part);
  return platform::Cp437ToUtf8(own) == part ? own : std::string(part);
}

std::string_view WithoutSlash(const ArchiveEntry& entry) {
  std::string_view name = entry.name;
  if (entry.directory && !name.empty() && name.back() == '/') name.remove_suffix(1);
  return name;
}

ListedPaths ListPaths(const std::vector<ArchiveEntry>& entries) {
  ListedPaths listed;
  for (const ArchiveEntry& entry : entries) {
    std::string own;
    std::string named;
    for (std::string_view part : platform::PathComponents(WithoutSlash(entry))) {
      const std::string ownPart = OwnBytes(part);
      listed.inFolder[own].emplace(platform::FoldedName(ownPart), ownPart);
      own = platform::JoinPath(own, ownPart);
      named = platform::JoinPath(named, part);
      listed.own.insert(own);
      listed.named.insert(own);
      listed.named.insert(named);
    }
  }
  return listed;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Moves what folder from holds into folder to, folders that are in both
// merged; a file already in to stays where it was (and shows as one too many).
void MoveInto(const std::string& from, const std::string& to) {
  const auto names = platform::FolderNames(from);
  if (!names) return;
  for (const std::string& name : *names) {
    const std::string source = platform::JoinPath(from, name);
    const std::string target = platform::JoinPath(to, name);
    if (access(target.c_str(), F_OK) != 0) {
      std::rename(source.c_str(), target.c_str());
    } else if (IsFolder(source) && IsFolder(target)) {
      MoveInto(source, target);
      rmdir(source.c_str());
    }
  }
}

// Gives the entries of the folder at relative (in root) that the listing
// names only in other letters the listed names, then does the same below.
void Settle(const std::string& root, const std::string& relative, const ListedPaths& listed) {
  const std::string folder = platform::JoinPath(root, relative);
  const auto names = platform::FolderNames(folder);
  const auto listedHere = listed.inFolder.find(relative);
  if (!names) return;
  for (const std::string& name : *names) {
    if (listed.named.count(platform::JoinPath(relative, name)) != 0 || listedHere == listed.inFolder.end()) continue;
    const auto twin = listedHere->second.find(platform::FoldedName(name));
    if (twin == listedHere->second.end()) continue;
    const std::string from = platform::JoinPath(folder, name);
    const std::string to = platform::JoinPath(folder, twin->second);
    if (access(to.c_str(), F_OK) != 0) {
      std::rename(from.c_str(), to.c_str());
    } else if (IsFolder(from) && IsFolder(to)) {
      MoveInto(from, to);
      rmdir(from.c_str());
    }
  }
  for (const std::string& name : platform::FolderNames(folder).value_or(std::vector<std::string>{})) {
    if (IsFolder(platform::JoinPath(folder, name))) Settle(root, platform::JoinPath(relative, name), listed);
  }
}

// The listed entry in the copy: as the archive holds its name or as lsar
// gives it, else by the disk's rule (when the listing names one folder in
// two ways, the copy has one of them); empty when it is not there.
std::string PathInCopy(const std::string& root, std::string_view name) {
  std::string own;
  for (std::string_view part : platform::PathComponents(name)) own = platform::JoinPath(own, OwnBytes(part));
  for (const std::string& path : {platform::JoinPath(root, own), platform::JoinPath(root, name)}) {
    if (struct stat info {}; lstat(path.c_str(), &info) == 0) return path;
  }
  std::string found = platform::MatchPath(platform::JoinPath(root, own));
  return found.empty() ? platform::MatchPath(platform::JoinPath(root, name)) : found;
}

CopyResult Damaged(std::string_view name, std::string_view what) {
  return {CopyProblem::Damaged, std::string(name) + ": " + std::string(what)};
}

// A listed file that came out short or not at all: the file system ran
// full, or else the archive does not hold what it lists.
CopyResult Shortfall(const std::string& root, std::string_view name, std::string_view what) {
  if (FileSystemFull(root)) return {CopyProblem::NoRoom, platform::ReasonText(ENOSPC)};
  return Damaged(name, what);
}

CopyResult CheckEntry(const std::string& root, const ArchiveEntry& entry, const std::set<std::uint64_t>& sizes) {
  const std::string_view name = WithoutSlash(entry);
  const std::string path = PathInCopy(root, name);
  struct stat info {};
  if (path.empty() || lstat(path.c_str(), &info) != 0) {
    return Shortfall(root, name, "staat in de inhoudsopgave, maar niet in de kopie");
  }
  if (entry.directory) return S_ISDIR(info.st_mode) ? CopyResult{} : Damaged(name, "is in de kopie geen map");
  if (!S_ISREG(info.st_mode)) return Damaged(name, "is in de kopie geen gewoon bestand");
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (sizes.count(size) != 0) return {};
  const std::string counted =
      "de kopie telt " + std::to_string(size) + " van de " + std::to_string(entry.size) + " bytes die de inhoudsopgave noemt";
  return size < entry.size ? Shortfall(root, name, counted) : Damaged(name, counted);
}

}  // namespace

CopyResult CheckCopyAgainstListing(const std::string& root, const std::vector<ArchiveEntry>& entries,
                                   const DiskLimits& limits) {
  const ListedPaths listed = ListPaths(entries);
  Settle(root, "", listed);
  std::map<std::u32string, std::set<std::uint64_t>> sizes;  // of each file name, case folded
  for (const ArchiveEntry& entry : entries) {
    if (!entry.directory) sizes[platform::FoldedName(entry.name)].insert(entry.size);
  }
  const std::set<std::uint64_t> none;
  for (const ArchiveEntry& entry : entries) {
    const auto& allowed = entry.directory ? none : sizes[platform::FoldedName(entry.name)];
    if (CopyResult result = CheckEntry(root, entry, allowed); !result.Ok()) return result;
  }
  if (CountTree(root, limits.maxDepth).entries > listed.own.size()) {
    return {CopyProblem::Damaged, "de kopie bevat meer dan de inhoudsopgave noemt"};
  }
  return {};
}

}  // namespace launcher
