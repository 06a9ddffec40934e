// The files' form, which the page's script reads (collection_page.js):
// qelIndex(NAME, PACKED), PACKED the text packed (site/packed_text):
//   "s/N": lines "WORD\tCOUNT\tPLACES"; PLACES are "disk.article.line"
//   triples in base 36, the disk as the step from the one before,
//   separated by blanks; PLACES "*" sends to w/HASH (its hex).
//   "r/N": as "s/N", for the recent part (never a file of a word's own).
//   "c/N": JSON [[number, slug, title, [[name, page, title, missing]...]]...]
//   for the disks numbered N * disksPerChunk and on.
#include "site/search_index.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "site/packed_text.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

// Files doubles the number of shards until this size times that number covers the whole text:
// 100000 bytes need 4 shards, as 2 hold only 98304. It is a mean, so a shard can come out larger.
constexpr std::size_t kShardBytes = 48 * 1024;   // the plain text a shard holds at most, as a rule
constexpr std::size_t kOwnFileBytes = 8 * 1024;  // a word's places from which it gets a file of its own
constexpr std::size_t kChunkArticles = 128;      // the articles a catalogue's chunk holds at most, as a rule

// Takes only values from 0 up: a negative one skips the loop and gives an empty text. 36 gives
// "10", 1295 gives "zz".
std::string Base36(int value) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  if (value == 0) return "0";
  std::string out;
  for (; value > 0; value /= 36) out.insert(out.begin(), kDigits[value % 36]);
  return out;
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

std::string PlacesText(const std::vector<Place>& places) {
  std::string out;
  int disk = 0;
  for (const Place& p : places) {
    if (!out.empty()) out += ' ';
    out += Base36(p.disk - disk) + "." + Base36(p.article) + "." + Base36(p.line);
    disk = p.disk;
  }
  return out;
}

// Undoes PlacesText. The view lies inside a std::string and ends at a newline or at the closing
// NUL, which stops strtol after the last number without a copy.
std::vector<Place> ParsePlaces(std::string_view text) {
  std::vector<Place> places;
  int disk = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    Place p;
    int* fields[] = {&p.disk, &p.article, &p.line};
    for (int* field : fields) {
      char* next = nullptr;
      *field = static_cast<int>(std::strtol(at, &next, 36));
      at = next < end && *next == '.' ? next + 1 : next;
    }
    while (at < end && *at == ' ') ++at;
    // The first field is a step, so the running disk number is added back: steps 3, 0 and 37 give
    // disks 3, 3 and 40.
    p.disk += disk;
    disk = p.disk;
    places.push_back(p);
  }
  return places;
}

// ScriptText finds the packed text by the newline before its opening quote and by the last quote
// and bracket. A change of this layout must be made there too, or the next build cannot read the
// files back.
std::string Script(const std::string& name, const std::string& text) {
  return "qelIndex(" + JsonString(name) + ",\n\"" + PackedText(text) + "\");\n";
}

// The catalogue's chunks: every disk's articles under its number.
void AddCatalogue(const std::vector<DiskRecord>& records, int disksPerChunk, std::map<std::string, std::string>& bodies) {
  std::map<int, nlohmann::json> chunks;
  for (const DiskRecord& r : records) {
    nlohmann::json articles = nlohmann::json::array();
    for (const RecordArticle& a : r.articles) articles.push_back({a.name, a.page, a.title, a.missing ? 1 : 0});
    // With 4 disks a chunk, disk 9 falls in chunk 2, which begins at disk 8. Numbers without a
    // record simply leave no entry.
    nlohmann::json& chunk = chunks[r.number / disksPerChunk];
    if (chunk.is_null()) chunk = nlohmann::json::array();
    chunk.push_back({r.number, r.slug, r.title, articles});
  }
  for (const auto& [n, chunk] : chunks) {
    // The replace handler puts U+FFFD for bytes that are not valid UTF-8; the default one would
    // throw and end the build over one odd title.
    bodies["c/" + std::to_string(n)] = chunk.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

// The plain text of a file of the index; nothing when it is none.
std::optional<std::string> ScriptText(const std::string& text) {
  const std::size_t start = text.find('\n');
  const std::size_t end = text.rfind("\")");
  // The 2 skips the newline and the opening quote. A file cut short lacks one of the marks and is
  // passed over, and so is an empty packed text.
  if (start == std::string::npos || end == std::string::npos || end <= start + 2) return std::nullopt;
  return UnpackedText(std::string_view(text).substr(start + 2, end - start - 2));
}

// The plain texts of the index's files in these folders of search/, by name.
std::map<std::string, std::string> ReadFiles(const std::string& searchFolder, std::initializer_list<const char*> parts) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const char* part : parts) {
    // A folder that does not exist sets error and gives no files; the next part's iterator sets
    // error afresh, so that part is still read.
    for (fs::directory_iterator it(fs::path(searchFolder) / part, error), end; !error && it != end; it.increment(error)) {
      std::ifstream in(it->path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (std::optional<std::string> body = ScriptText(text.str())) {
        files[std::string(part) + "/" + it->path().filename().string()] = std::move(*body);
      }
    }
  }
  return files;
}

// The files of bodies packed, side by side (packing is the cost of a
// build); none for a body that is the one read.
std::map<std::string, std::optional<std::string>> PackChanged(const std::map<std::string, std::string>& bodies,
                                                              const std::map<std::string, std::string>& read) {
  // Names without ".js" come in, names with it go out, as ReadFiles keys its texts by the file's
  // full name.
  std::map<std::string, std::optional<std::string>> files;
  std::vector<std::pair<const std::string*, const std::string*>> changed;
  for (const auto& [name, body] : bodies) {
    const auto before = read.find(name + ".js");
    // An unchanged file stays in the result with no bytes, which tells it from a file that no
    // longer belongs to the index.
    files[name + ".js"] = std::nullopt;
    if (before == read.end() || before->second != body) changed.emplace_back(&name, &body);
  }
  // Sized before the threads start, so no string moves while they run; each index is handed out
  // once by next, so the workers share no element and need no lock.
  std::vector<std::string> packed(changed.size());
  std::atomic<std::size_t> next = 0;
  // One worker for every 8 changed files and one more, within what the processor offers: 20 files
  // get at most 3. The lower bound of 1 also covers hardware_concurrency giving 0 when it cannot
  // tell.
  std::vector<std::thread> workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, changed.size() / 8 + 1));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      for (std::size_t i; (i = next++) < changed.size();) packed[i] = Script(*changed[i].first, *changed[i].second);
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t i = 0; i < changed.size(); ++i) files[*changed[i].first + ".js"] = std::move(packed[i]);
  return files;
}

}  // namespace

std::uint32_t WordHash(const std::string& word) {
  std::uint32_t hash = 2166136261u;
  for (char c : word) {
    // Without the cast a signed char from 128 up would be sign-extended and flip the upper bits,
    // so words with UTF-8 letters would land in shards the page does not ask for.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

void SearchIndex::ReadShard(const std::string& body) {
  std::string_view rest = body;
  while (!rest.empty()) {
    const std::size_t newline = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(std::min(newline + 1, rest.size()));
    const std::size_t tab1 = line.find('\t');
    // With no first tab, tab1 + 1 wraps round to 0 and the search is harmless; the next check
    // drops the line.
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) continue;
    const std::string_view places = line.substr(tab2 + 1);
    // Such a line carries the count 0, which must not replace the real count from the word's file
    // in w/.
    if (places == "*") continue;  // read from its own file
    Entry& entry = words_[std::string(line.substr(0, tab1))];
    entry.count = static_cast<std::uint32_t>(std::strtoul(std::string(line.substr(tab1 + 1, tab2 - tab1 - 1)).c_str(), nullptr, 10));
    entry.places = ParsePlaces(places);
  }
}

bool SearchIndex::Read(const std::string& searchFolder, IndexPart part) {
  const auto files = part == IndexPart::Base ? ReadFiles(searchFolder, {"s", "w"}) : ReadFiles(searchFolder, {"r"});
  for (const auto& [name, body] : files) ReadShard(body);
  // Kept as they were read, whatever is removed or added later: Files compares its new texts with
  // these to find what needs packing.
  read_.insert(files.begin(), files.end());
  return !files.empty();
}

// Nothing is checked for duplicates: a disk held by both sides would be counted twice, so it must
// be taken out of one of them with RemoveDisks first.
void SearchIndex::Merge(const SearchIndex& other) {
  for (const auto& [word, entry] : other.words_) {
    Entry& mine = words_[word];
    mine.count += entry.count;
    for (const Place& p : entry.places) {
      if (mine.places.size() < kMaxPlaces) mine.places.push_back(p);
    }
  }
}

// Estimates from the sizes alone, without making the text: a word of 5 bytes with 10 places counts
// 5 + 8 + 70 = 83.
std::size_t SearchIndex::PlainBytes() const {
  std::size_t bytes = 0;
  for (const auto& [word, entry] : words_) bytes += word.size() + 8 + entry.places.size() * 7;
  return bytes;
}

void SearchIndex::RemoveDisks(const std::set<int>& disks) {
  if (disks.empty()) return;
  for (auto it = words_.begin(); it != words_.end();) {
    Entry& entry = it->second;
    const auto gone = std::remove_if(entry.places.begin(), entry.places.end(), [&](const Place& p) { return disks.count(p.disk) != 0; });
    const auto removed = static_cast<std::uint32_t>(entry.places.end() - gone);
    entry.places.erase(gone, entry.places.end());
    // The count can exceed the places held, so it falls by the places really removed: 25000 with
    // 300 removed leaves 24700. The min keeps the unsigned count from wrapping below 0.
    entry.count -= std::min(entry.count, removed);
    it = entry.count == 0 || entry.places.empty() ? words_.erase(it) : std::next(it);
  }
}

// Expects each word once per article, as ArticleWords gives them; a repeated word would raise the
// count, which is of articles, twice.
void SearchIndex::AddArticle(int disk, int article, const std::vector<WordPlace>& words) {
  for (const WordPlace& w : words) {
    Entry& entry = words_[w.word];
    ++entry.count;
    if (entry.places.size() < kMaxPlaces) entry.places.push_back({disk, article, w.line});
  }
}

std::map<std::string, std::optional<std::string>> SearchIndex::Files(IndexPart part, int& shards) const {
  std::vector<std::pair<const std::string*, std::string>> lines;
  std::size_t total = 0;
  for (const auto& [word, entry] : words_) {
    std::vector<Place> places = entry.places;
    // Places stand in the order they were added or merged. Sorting gives PlacesText its rising
    // disks, and makes equal content give equal text.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
      return std::tie(a.disk, a.article, a.line) < std::tie(b.disk, b.article, b.line);
    });
    lines.emplace_back(&word, word + "\t" + std::to_string(entry.count) + "\t" + PlacesText(places) + "\n");
    total += lines.back().second.size();
  }
  shards = 1;
  while (static_cast<std::size_t>(shards) * kShardBytes < total && shards < 65536) shards *= 2;
  // An unordered_map's order is not fixed; without this sort the same words could give a different
  // body, and unchanged files would be packed again.
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
  const std::string prefix = part == IndexPart::Base ? "s/" : "r/";
  std::map<std::string, std::string> bodies;
  for (const auto& [word, line] : lines) {
    const std::uint32_t hash = WordHash(*word);
    // The number of shards is a power of two, so the mask keeps the hash's low bits: with 4 shards
    // a hash ending in binary 110 goes to shard 2.
    const std::string shard = prefix + std::to_string(hash & static_cast<std::uint32_t>(shards - 1));
    if (part == IndexPart::Base && line.size() > kOwnFileBytes) {
      // Appended, since two words with the same hash share this file; each line begins with its
      // word, so they stay apart.
      bodies["w/" + Hex(hash)] += line;
      bodies[shard] += *word + "\t0\t*\n";
    } else {
      bodies[shard] += line;
    }
  }
  return PackChanged(bodies, read_);
}

std::map<std::string, std::optional<std::string>> CatalogueFiles(const std::vector<DiskRecord>& records,
                                                                 const std::string& searchFolder, int& disksPerChunk) {
  // Starts at 1, so that no records, or only empty ones, cannot lead to a division by zero.
  std::size_t most = 1;
  for (const DiskRecord& r : records) most = std::max(most, r.articles.size());
  // Reckoned from the largest disk: 30 articles give 128 / 30 = 4 disks a chunk; 200 give 0,
  // raised to 1, and that chunk exceeds the limit.
  disksPerChunk = static_cast<int>(std::max<std::size_t>(1, kChunkArticles / most));
  std::map<std::string, std::string> bodies;
  AddCatalogue(records, disksPerChunk, bodies);
  return PackChanged(bodies, ReadFiles(searchFolder, {"c"}));
}

}  // namespace site
