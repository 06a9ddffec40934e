// An earlier collection is known by its page's mark and its record; each
// entry of the folder must be one of the collection's own, a disk folder
// its record names, or a work folder of an interrupted build.
#include "site/collection_target.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/system/system_text.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/text/dos_files.hpp"
#include "site/collection_pages.hpp"
#include "site/player_files.hpp"
#include "site/site_pages.hpp"

namespace site {

namespace {

constexpr const char* kOwnEntries[] = {"index.html",  kCollectionRecord, "sitemap.xml", "robots.txt",  kFaviconFile,
                                       kWebFontFile,  "font.psf",        "search",      kCollectionScript, kCollectionStyle};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsWorkFolder(const std::string& name) { return name.starts_with(".") && name.find(".qel-") != std::string::npos; }

// The slugs the collection's record names; false when it is no record of ours.
bool RecordedSlugs(const std::string& folder, std::vector<std::string>& slugs) {
  try {
    const nlohmann::json json = nlohmann::json::parse(ReadText(platform::JoinPath(folder, kCollectionRecord)));
    for (const nlohmann::json& disk : json.at("disks")) slugs.push_back(disk.at("slug").get<std::string>());
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

bool IsCollectionEntry(const std::string& name) {
  if (std::any_of(std::begin(kOwnEntries), std::end(kOwnEntries), [&](const char* e) { return name == e; })) return true;
  return std::any_of(kPlayerFiles.begin(), kPlayerFiles.end(), [&](const PlayerFile& f) { return name == f.name; });
}

CollectionTarget LookAtCollectionTarget(const std::string& path) {
  CollectionTarget result;
  result.target = LookAtTarget(path, false);
  if (result.target.kind != TargetKind::Taken) return result;
  std::vector<std::string> slugs;
  const auto names = platform::FolderNames(result.target.path);
  if (!names || !WrittenByQel(platform::JoinPath(result.target.path, "index.html")) ||
      !RecordedSlugs(result.target.path, slugs)) {
    return result;
  }
  const std::set<std::string> disks(slugs.begin(), slugs.end());
  for (const std::string& name : *names) {
    if (IsWorkFolder(name)) {
      result.leftovers.push_back(platform::JoinPath(result.target.path, name));
    } else if (!IsCollectionEntry(name) && disks.count(name) == 0) {
      result.target.why = platform::Printable(name);
      return result;
    }
  }
  result.target.kind = TargetKind::EarlierSite;
  result.target.why.clear();
  result.earlierCollection = true;
  for (const std::string& slug : slugs) {
    const std::string folder = platform::JoinPath(result.target.path, slug);
    if (auto record = ParseRecord(ReadText(platform::JoinPath(folder, kDiskRecordFile)))) {
      record->slug = slug;
      result.previous.push_back(std::move(*record));
    } else {
      DiskRecord unknown;  // its folder is the collection's still: it goes unless rebuilt
      unknown.slug = slug;
      unknown.number = -1;
      result.previous.push_back(std::move(unknown));
    }
  }
  return result;
}

}  // namespace site
