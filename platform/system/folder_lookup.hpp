// The DOS file rules in the file system: the names a folder holds, and a
// name that does not exist exactly looked up without regard to case,
// component by component (so LEESMIJ.TXT finds leesmij.txt), an exact name
// always winning; case folded as platform/text/dos_files folds it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The names in the open folder folderFd from its start, "." and ".." left
// out, in the order the system lists them; nothing (errno set) when it
// cannot be read. folderFd stays open.
std::optional<std::vector<std::string>> FolderNames(int folderFd);
// The same for the folder at path (empty: the current one).
std::optional<std::vector<std::string>> FolderNames(const std::string& folder);

// The entry of directory (empty: the current one) equal to name without
// regard to case; the first in byte order when several are; empty when none.
std::string MatchInDirectory(const std::string& directory, const std::string& name);
// The entry of directory that stands for name as the disk's programs find
// their files: name itself when an entry has it exactly (a link that leads
// nowhere included), else MatchInDirectory's; empty when none.
std::string FindEntry(const std::string& directory, const std::string& name);
// The path of an existing file or directory (stat succeeds) matching path
// exactly, or else case-insensitively component by component; empty when
// there is none.
std::string MatchPath(const std::string& path);

}  // namespace platform
