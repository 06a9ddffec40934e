// Copying a disk that is a folder into the private folder. The user's folder
// is only read. Regular files are copied (also through a link to one);
// folders are copied with what they hold, links to folders and special files
// (pipes, devices) are left out, so the copy can neither loop nor block;
// nor does it copy the folder it copies into or the one that holds it (when
// the disk folder holds $TMPDIR).
#pragma once

#include <string>

#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

// Copies what from holds into the existing folder to; stops past the limits
// (bytes, entries, depth), at a failed write (the user's file-size limit, a
// full file system) or at a terminating signal.
CopyResult CopyFolder(const std::string& from, const std::string& to, const DiskLimits& limits);

}  // namespace launcher
