// The collection's search index, read in the browser with no server: the
// words split by a hash of their own into shards (search/s/N.js), a word
// with many places in a file of its own (search/w/HASH.js), and the
// catalogue of the disks' articles in chunks of 16 disks (search/c/N.js).
// Each file is a script that hands its data to the page (qelIndex(...)),
// so it loads from any static server and from file:// alike, with no range
// requests. A word keeps, per article, the first line it stands on; a word
// on very many pages keeps its first kMaxPlaces places (and its count), so
// it costs little. The index is read back from its own files by the next
// build, which drops the disks rebuilt or gone and adds the new ones.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "site/disk_record.hpp"
#include "site/search_words.hpp"

namespace site {

inline constexpr std::size_t kMaxPlaces = 20000;

struct Place {
  int disk = 0;     // the disk's number
  int article = 0;  // its index in the disk's record
  int line = 0;     // from 1
};

class SearchIndex {
 public:
  // Reads the index the site holds in folder (its search/); false when none or unreadable.
  bool Read(const std::string& searchFolder);
  void RemoveDisk(int disk);
  void AddArticle(int disk, int article, const std::vector<WordPlace>& words);

  // The index's files by their path in search/ (the catalogue from
  // records), and the number of shards the page asks for.
  std::map<std::string, std::string> Files(const std::vector<DiskRecord>& records, int& shards) const;

 private:
  struct Entry {
    std::uint32_t count = 0;  // articles with the word, also those past kMaxPlaces
    std::vector<Place> places;
  };
  void ReadShard(const std::string& text);
  std::unordered_map<std::string, Entry> words_;
};

// The hash that puts a word in its shard (FNV-1a over its UTF-8 bytes), as the page computes it.
std::uint32_t WordHash(const std::string& word);

}  // namespace site
