// Taking the files off a raw floppy image with mtools (no FAT reader of our
// own): the image is listed first (mdir) to check every name, the depth of
// its folders, the number of files and their sizes against the limits, and
// only then copied whole (mcopy -s) into the private folder; what came off
// is checked against what the listing promised. The image is only read; the
// tools get it as an open descriptor, so no name of the user's reaches their
// options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/copy_result.hpp"
#include "launcher/disk_limits.hpp"

namespace launcher {

// What a bare recursive listing (mdir -/ -b) says: the number of files and
// folders, the first name that leaves the folder (NameStaysInside), if any,
// and the first reason to refuse a name (CheckListedName).
struct ImageNames {
  std::uint64_t entries = 0;
  std::string unsafeName;
  CopyResult refusal;
};
// Nothing when the listing is not one (a line without the "::/" start).
std::optional<ImageNames> ParseBareListing(std::string_view listing, const DiskLimits& limits = {});
// The total of bytes in a full listing (mdir -/ -a): its last "N files  X bytes"
// line, whose digits may be grouped by blanks.
std::optional<std::uint64_t> ParseListedBytes(std::string_view listing);
// The first short (8.3) name of a full listing that DOS never writes (one
// with a control character or a character DOS forbids in names), or
// nothing: such a name comes from a damaged directory. The short name is
// the first 12 characters of an entry's line; the long name after them may
// hold anything.
std::optional<std::string> DamagedShortName(std::string_view listing);

// Copies the image's files into the existing folder to.
CopyResult ReadFloppyImage(int imageFd, const std::string& to, const DiskLimits& limits);

}  // namespace launcher
