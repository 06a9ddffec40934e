// The record of a disk in a collection, for machines and for the next
// build: what it was read from (name, size, time, SHA-256), its label and
// titles, its articles and files with their sizes and SHA-256, the code page
// its texts are in. Written as the disk's disk.json; read back by a rebuild,
// which keeps a disk whose source and build are unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace site {

struct RecordArticle {
  std::string name;   // its path on the disk, UTF-8
  std::string title;  // UTF-8
  std::string page;   // "articles/01-NAME.html"; empty when missing
  int lines = 0;
  bool missing = false;
  bool utf8 = false;  // the text was UTF-8 (else code page 437)
};

struct RecordFile {
  std::string name;  // UTF-8, as in the site's disk/
  std::uint64_t size = 0;
  std::string sha256;
};

struct DiskRecord {
  std::string slug;        // its folder in the site
  int number = 0;          // its lasting number in the collection (the search index's)
  std::string source;      // the path it was given by
  std::string sourceName;  // UTF-8: the source's own name
  std::uint64_t size = 0;  // the source's bytes (0 for a folder)
  std::int64_t mtimeNs = 0;
  std::string date;        // the source's time, YYYY-MM-DD
  std::string sha256;      // of the source file (empty for a folder)
  std::string original;    // the original's file in the disk's folder; empty: none
  std::string label;       // UTF-8: the volume label; empty when none
  std::string heading;     // UTF-8: MENU.IDX's heading; empty when none
  std::string title;       // UTF-8: the heading, else the label, else the source's name
  std::string build;       // what the build depended on beyond the disk (program, player, font)
  std::vector<RecordArticle> articles;
  std::vector<RecordFile> files;
};

std::string RecordJson(const DiskRecord& record);
// The record in text, or nothing when it is no record of ours.
std::optional<DiskRecord> ParseRecord(const std::string& json);

}  // namespace site
