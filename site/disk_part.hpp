// One disk of a collection written into a folder of its own: the disk's
// page with the player (the shared files one folder up), its files (disk/),
// its articles' pages, the original with its SHA-256, the thumbnail of its
// first screen, its record (disk.json), and the words of its articles for
// the collection's search (a file the collection takes back out, kWordsFile).
#pragma once

#include <string>

#include "platform/pixels/glyph_bitmap.hpp"
#include "site/disk_record.hpp"
#include "site/site_writer.hpp"

namespace site {

// Written beside the disk's files: "ARTICLE\tLINE\tWORD" lines (the
// article's index in the record), taken out before the folder is placed.
inline constexpr const char* kWordsFile = ".words";

struct DiskPartRequest {
  std::string diskFolder;  // the disk's files (qel's private copy)
  std::string folder;      // the new folder to write (made here)
  std::string shown;       // what messages call that folder
  DiskRecord record;       // slug, number, source, size, times, hash, label and build filled in
  std::string collection;  // the collection's title, for the way back
  std::string generator;
  std::string fontCredit;
  SitePictures* pictures = nullptr;
};

// Writes the part; false after a message on standard error.
bool WriteDiskPart(const DiskPartRequest& request);

}  // namespace site
