// The DOS file rules on Linux as rules of text: "/" separates directories,
// a name from a disk stays inside the folder it is taken into, and case is
// folded as the programs fold it (code page 437): a name that is UTF-8 is
// read as UTF-8, any other name as code-page-437 bytes. Paths are never
// upper-cased or cut: a changed path could open another file. Looking names
// up in the file system by these rules: platform/system/folder_lookup.
#pragma once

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

// name as the case fold sees it: two names are the same without regard to
// case exactly when their folded names are equal (a key for sets of names).
std::u32string FoldedName(std::string_view name);
// True when the two names are equal after the case fold.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
}  // namespace platform
