// A private file without a name: the backing store of the virtual array and
// anything else the programs keep on disk for a while. It is made with
// O_TMPFILE (and O_EXCL, so it can never be given a name), or where the file
// system lacks that, under a unique random name that is removed at once.
// Only the owner may read or write it; nothing that stands in the directory
// beforehand is ever opened, and nothing is left behind however the process
// ends.
#pragma once

#include <string>

namespace toolkit {

enum class NamelessWay {
  Any,         // O_TMPFILE where the file system has it, else a unique name removed at once
  UniqueName,  // always the unique name removed at once (the fallback, chosen by tests)
};

// Opens a new nameless file for reading and writing in directory (empty: the
// current one); -1 (errno set) when the directory cannot hold one.
int OpenNamelessFile(const std::string& directory, NamelessWay way = NamelessWay::Any);

}  // namespace toolkit
