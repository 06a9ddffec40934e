// The DOS file rules on Linux, in one place: "/" separates directories, and a
// name that does not exist exactly is looked up without regard to case,
// component by component (so LEESMIJ.TXT finds leesmij.txt), an exact name
// always winning. Case is folded as the programs fold it (code page 437):
// a name that is UTF-8 is read as UTF-8, any other name as code-page-437
// bytes. Paths are never upper-cased or cut: a changed path could open
// another file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name part of a path: everything after its last "/".
std::string NamePart(std::string_view path);
// The directory part: everything before the last "/", keeping that "/" when
// it stands first ("/x" gives "/"); empty when there is no "/".
std::string DirectoryPart(std::string_view path);
// The components of path: the pieces between separators (each character of
// separators is one), empty pieces left out. They point into path.
std::vector<std::string_view> PathComponents(std::string_view path, std::string_view separators = "/");
// directory + "/" + name, without doubling a "/"; name alone when directory is empty.
std::string JoinPath(std::string_view directory, std::string_view name);

// True when name (a path inside a disk, as an archive, an image or an index
// lists it) stays inside the folder it is taken into: relative, with no ".."
// component ("/" and "\" both separate components) and no control character.
bool NameStaysInside(std::string_view name);
// True when name holds a control character (a C0 byte or DEL), which no
// name of a disk may hold.
bool HasControlCharacter(std::string_view name);

// The folders of the PATH environment variable in order: split at ":",
// empty pieces skipped.
std::vector<std::string> SearchPathFolders();

// The names in the open folder folderFd from its start, "." and ".." left
// out, in the order the system lists them; nothing (errno set) when it
// cannot be read.
// folderFd stays open.
std::optional<std::vector<std::string>> FolderNames(int folderFd);
// The same for the folder at path (empty: the current one).
std::optional<std::vector<std::string>> FolderNames(const std::string& folder);

// name as the case fold sees it: two names are the same without regard to
// case exactly when their folded names are equal (a key for sets of names).
std::u32string FoldedName(std::string_view name);
// True when the two names are equal after the case fold.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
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
