// The collection's own files: its page (a card for each disk with its
// thumbnail, title, source and article count; the search over every
// article), its record for machines (collection.json), and the sitemap.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "site/disk_record.hpp"

namespace site {

struct CollectionInfo {
  std::string generator;  // the program that wrote it, with its version
  std::string fontCredit; // HTML: the line that names the font (FontCredit); empty: none
  std::string siteUrl;    // the site's address for the sitemap, ending in "/"; empty: addresses from the site's root
  int searchShards = 1;
  int recentShards = 0;   // of the index's recent part; 0: none
  std::set<int> renewed;  // disks whose places in the index's base the recent part replaces
  int disksPerChunk = 1;  // of the search's catalogue
};

std::string CollectionPage(const std::vector<DiskRecord>& disks, const CollectionInfo& info);
// The search's facts as a collection's page (page) tells them.
void ReadSearchFacts(const std::string& page, CollectionInfo& info);
std::string CollectionJson(const std::vector<DiskRecord>& disks, const CollectionInfo& info);
std::string Sitemap(const std::vector<DiskRecord>& disks, const CollectionInfo& info);
// robots.txt naming the sitemap (only with an address).
std::string RobotsText(const CollectionInfo& info);

// The files of the collection beside the disks' folders.
inline constexpr const char* kCollectionScript = "collection_page.js";
inline constexpr const char* kCollectionStyle = "collection_page.css";
inline constexpr const char* kCollectionRecord = "collection.json";
inline constexpr const char* kThumbnailFile = "thumbnail.png";
inline constexpr const char* kDiskRecordFile = "disk.json";

}  // namespace site
