// The files' form, which the page's script reads (collection_page.js):
//   qelIndex("s/N", "WORD\tCOUNT\tPLACES\n...") a shard; PLACES are
//   "disk.article.line" triples in base 36, the disk as the step from the
//   one before, separated by blanks; PLACES "*" sends to w/HASH (its hex).
//   qelIndex("c/N", [[number, slug, title, [[name, page, title, missing]...]]...])
// The second argument is a JSON literal (the files are scripts of their own,
// never inside a page).
#include "site/search_index.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kShardBytes = 24 * 1024;   // what a shard holds at most, as a rule
constexpr std::size_t kOwnFileBytes = 4 * 1024;  // a word's places from which it gets a file of its own
constexpr int kDisksPerChunk = 16;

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

std::vector<Place> ParsePlaces(const std::string& text) {
  std::vector<Place> places;
  std::istringstream in(text);
  std::string triple;
  int disk = 0;
  while (in >> triple) {
    Place p;
    int* fields[] = {&p.disk, &p.article, &p.line};
    std::size_t at = 0;
    for (int* field : fields) {
      const std::size_t end = std::min(triple.find('.', at), triple.size());
      *field = static_cast<int>(std::strtol(triple.substr(at, end - at).c_str(), nullptr, 36));
      at = end + 1;
    }
    p.disk += disk;
    disk = p.disk;
    places.push_back(p);
  }
  return places;
}

std::string Script(const std::string& name, const std::string& literal) {
  return "qelIndex(" + JsonString(name) + ",\n" + literal + ");\n";
}

// The catalogue's chunks: every disk's articles under its number.
void AddCatalogue(const std::vector<DiskRecord>& records, std::map<std::string, std::string>& files) {
  std::map<int, nlohmann::json> chunks;
  for (const DiskRecord& r : records) {
    nlohmann::json articles = nlohmann::json::array();
    for (const RecordArticle& a : r.articles) articles.push_back({a.name, a.page, a.title, a.missing ? 1 : 0});
    nlohmann::json& chunk = chunks[r.number / kDisksPerChunk];
    if (chunk.is_null()) chunk = nlohmann::json::array();
    chunk.push_back({r.number, r.slug, r.title, articles});
  }
  for (const auto& [n, chunk] : chunks) {
    const std::string name = "c/" + std::to_string(n);
    files[name + ".js"] = Script(name, chunk.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}

}  // namespace

std::uint32_t WordHash(const std::string& word) {
  std::uint32_t hash = 2166136261u;
  for (char c : word) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

void SearchIndex::ReadShard(const std::string& text) {
  const std::size_t start = text.find('\n');
  if (start == std::string::npos) return;
  std::string body;
  try {
    const std::size_t end = text.rfind(')');
    body = nlohmann::json::parse(text.substr(start + 1, end - start - 1)).get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return;
  }
  std::istringstream lines(body);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
    const std::string places = line.substr(tab2 + 1);
    if (places == "*") continue;  // read from its own file
    Entry& entry = words_[line.substr(0, tab1)];
    entry.count = static_cast<std::uint32_t>(std::strtoul(line.substr(tab1 + 1, tab2 - tab1 - 1).c_str(), nullptr, 10));
    entry.places = ParsePlaces(places);
  }
}

bool SearchIndex::Read(const std::string& searchFolder) {
  std::error_code error;
  bool any = false;
  for (const char* part : {"s", "w"}) {
    for (fs::directory_iterator it(fs::path(searchFolder) / part, error), end; !error && it != end; it.increment(error)) {
      std::ifstream in(it->path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      ReadShard(text.str());
      any = true;
    }
  }
  return any;
}

void SearchIndex::RemoveDisk(int disk) {
  for (auto it = words_.begin(); it != words_.end();) {
    Entry& entry = it->second;
    const auto gone = std::remove_if(entry.places.begin(), entry.places.end(), [&](const Place& p) { return p.disk == disk; });
    const auto removed = static_cast<std::uint32_t>(entry.places.end() - gone);
    entry.places.erase(gone, entry.places.end());
    entry.count -= std::min(entry.count, removed);
    it = entry.count == 0 || entry.places.empty() ? words_.erase(it) : std::next(it);
  }
}

void SearchIndex::AddArticle(int disk, int article, const std::vector<WordPlace>& words) {
  for (const WordPlace& w : words) {
    Entry& entry = words_[w.word];
    ++entry.count;
    if (entry.places.size() < kMaxPlaces) entry.places.push_back({disk, article, w.line});
  }
}

std::map<std::string, std::string> SearchIndex::Files(const std::vector<DiskRecord>& records, int& shards) const {
  std::vector<std::pair<const std::string*, std::string>> lines;
  std::size_t total = 0;
  for (const auto& [word, entry] : words_) {
    std::vector<Place> places = entry.places;
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
      return std::tie(a.disk, a.article, a.line) < std::tie(b.disk, b.article, b.line);
    });
    lines.emplace_back(&word, word + "\t" + std::to_string(entry.count) + "\t" + PlacesText(places) + "\n");
    total += lines.back().second.size();
  }
  shards = 1;
  while (static_cast<std::size_t>(shards) * kShardBytes < total && shards < 65536) shards *= 2;
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
  std::map<std::string, std::string> bodies;
  for (const auto& [word, line] : lines) {
    const std::uint32_t hash = WordHash(*word);
    if (line.size() > kOwnFileBytes) {
      bodies["w/" + Hex(hash)] += line;
      bodies["s/" + std::to_string(hash & static_cast<std::uint32_t>(shards - 1))] += *word + "\t0\t*\n";
    } else {
      bodies["s/" + std::to_string(hash & static_cast<std::uint32_t>(shards - 1))] += line;
    }
  }
  std::map<std::string, std::string> files;
  for (const auto& [name, body] : bodies) files[name + ".js"] = Script(name, JsonString(body));
  AddCatalogue(records, files);
  return files;
}

}  // namespace site
