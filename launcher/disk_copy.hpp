// Taking a disk's files into the private folder, by the disk's kind: a
// folder is copied, a floppy image read with mtools, a ZIP with unzip, an
// ARJ, LZH or ARC archive listed with lsar and unpacked with its own tool. An archive that holds nothing but one
// floppy image (an .IMZ, or the like in another archive) gives that image's
// files. A disk whose files all stand in one top folder (QEL9109/R.ASC, ...,
// the usual way a disk was zipped) runs in that folder.
#pragma once

#include <string>

#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"
#include "launcher/disk_source.hpp"
#include "launcher/private_folder.hpp"

namespace launcher {

// Fills folder's disk folder from the disk at path (opened as source).
CopyResult FillDiskFolder(const std::string& path, const DiskSource& source, const PrivateFolder& folder,
                          const DiskLimits& limits);

// The folder the disk runs in: diskFolder, or the one folder in it when it
// holds nothing else.
std::string DiskRoot(const std::string& diskFolder);

}  // namespace launcher
