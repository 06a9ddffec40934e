// The collection's search index, read in the browser with no server: the
// words split by a hash of their own into shards (search/s/N.js), a word
// with many places in a file of its own (search/w/HASH.js), the words of
// the disks built since in shards of their own (search/r/N.js), and the
// catalogue of the disks' articles in chunks of about 128 articles
// (search/c/N.js), their text packed (site/packed_text).
// Each file is a script that hands its data to the page (qelIndex(...)),
// so it loads from any static server and from file:// alike, with no range
// requests. A word keeps, per article, the first line it stands on; a word
// on very many pages keeps its first kMaxPlaces places (and its count), so
// it costs little. The index is read back from its own files by the next
// build, which drops the disks rebuilt or gone and adds the new ones.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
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

// The words of one part of the index: the base (search/s/ and w/) or the
// recent disks' (search/r/), which a rebuild writes alone while it is small:
// the page drops the base's places of the disks the recent part renews.
enum class IndexPart { Base, Recent };

class SearchIndex {
 public:
  // Reads the part the site holds in searchFolder; false when none or unreadable.
  bool Read(const std::string& searchFolder, IndexPart part);
  // Every place of these disks goes (one pass over the words).
  void RemoveDisks(const std::set<int>& disks);
  void AddArticle(int disk, int article, const std::vector<WordPlace>& words);
  // other's places join these.
  void Merge(const SearchIndex& other);
  // The bytes of its files' plain text, about.
  std::size_t PlainBytes() const;

  // The part's files by their path in search/ and the number of shards
  // the page asks for. A file whose text is the one read has no bytes
  // (nothing to write: packing is what costs).
  std::map<std::string, std::optional<std::string>> Files(IndexPart part, int& shards) const;

 private:
  struct Entry {
    std::uint32_t count = 0;  // articles with the word, also those past kMaxPlaces
    std::vector<Place> places;
  };
  void ReadShard(const std::string& body);
  std::unordered_map<std::string, Entry> words_;
  std::map<std::string, std::string> read_;  // each file read, by its name, as plain text
};

// The catalogue's files from the records (search/c/), each with no bytes
// when the site in searchFolder holds it already; disksPerChunk for the page.
std::map<std::string, std::optional<std::string>> CatalogueFiles(const std::vector<DiskRecord>& records,
                                                                 const std::string& searchFolder, int& disksPerChunk);

// The hash that puts a word in its shard (FNV-1a over its UTF-8 bytes), as the page computes it.
std::uint32_t WordHash(const std::string& word);

}  // namespace site
