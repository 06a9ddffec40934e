// Sources are matched with the earlier records by their absolute path;
// folder names are unique without regard to case (a site may be served
// from a file system that ignores it) and never one of the collection's
// own entries.
#include "site/collection_plan.hpp"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "platform/text/dos_files.hpp"
#include "site/collection_target.hpp"
#include "site/sha256.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

// The names a disk's own folder holds beside its original.
constexpr const char* kPartEntries[] = {"index.html", "disk", "articles", "thumbnail.png", "disk.json"};

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The day is told in UTC, so the same source gets the same date whatever the time zone of the
// machine that builds.
std::string Date(std::int64_t ns) {
  const time_t seconds = static_cast<time_t>(ns / 1000000000);
  struct tm parts {};
  gmtime_r(&seconds, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

// Compares in lower case but returns the name's own case: with "disk" in use, "Disk.img" becomes
// "Disk-2". "search" is a collection entry and becomes "search-2". A name with nothing left, such
// as "...", becomes "diskette". The result is entered in used, so two new disks of one build
// cannot share a folder.
std::string UniqueSlug(const std::string& name, std::set<std::string>& used) {
  std::string base = SafeName(name, true);
  if (base.empty()) base = "diskette";
  std::string slug = base;
  for (int n = 2; used.count(Lower(slug)) != 0 || IsCollectionEntry(slug); ++n) slug = base + "-" + std::to_string(n);
  used.insert(Lower(slug));
  return slug;
}

// The seconds are widened before the multiplication, so a narrower time_t cannot overflow.
std::int64_t TimeNs(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// A folder's size, newest time and a digest of its listing (every entry's
// name, size and time): what tells a folder changed without reading it all.
void FolderFacts(const std::string& path, DiskRecord& r) {
  std::string listing;
  std::error_code error;
  for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    struct stat entry {};
    // lstat describes a link itself, not what it points to. An entry that cannot be examined is
    // left out of size, time and digest.
    if (lstat(it->path().c_str(), &entry) != 0) continue;
    // No file name can hold a zero byte, so it parts name, size and time without doubt.
    listing += it->path().lexically_relative(path).string() + '\0' + std::to_string(entry.st_size) + '\0' +
               std::to_string(TimeNs(entry)) + '\n';
    // Only regular files add to the size, while the newest time and the digest take in subfolders
    // and links as well.
    if (S_ISREG(entry.st_mode)) r.size += static_cast<std::uint64_t>(entry.st_size);
    r.mtimeNs = std::max(r.mtimeNs, TimeNs(entry));
  }
  r.sha256 = Sha256Hex({reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size()});
}

// The record as far as the source tells it before the build.
DiskRecord SourceRecord(const std::string& path, const struct stat& info) {
  // A file's hash is not filled in here: PlanCollection reads the whole file only when size and
  // time cannot settle the matter. A source that is neither file nor folder gets just its path and
  // name.
  DiskRecord r;
  r.source = path;
  r.sourceName = NameAsUtf8(platform::NamePart(path));
  if (S_ISDIR(info.st_mode)) {
    FolderFacts(path, r);
    r.date = Date(r.mtimeNs);
  }
  if (S_ISREG(info.st_mode)) {
    r.size = static_cast<std::uint64_t>(info.st_size);
    r.mtimeNs = TimeNs(info);
    r.date = Date(r.mtimeNs);
    std::string original = SafeName(platform::NamePart(path), false);
    // The original lies in the same folder as the disk's pages, so a source called "Index.HTML" is
    // stored as "origineel-Index.HTML" and cannot collide with index.html, even where case is
    // ignored.
    if (std::any_of(std::begin(kPartEntries), std::end(kPartEntries), [&](const char* e) { return Lower(original) == e; })) {
      original = "origineel-" + original;
    }
    r.original = original;
  }
  return r;
}

}  // namespace

std::string SafeName(const std::string& name, bool dropExtension) {
  std::string stem = name;
  const std::size_t dot = stem.rfind('.');
  // Only the last extension goes, so "a.b.img" gives "a.b"; a dot in first place does not start an
  // extension.
  if (dropExtension && dot != std::string::npos && dot > 0) stem.resize(dot);
  std::string out;
  for (char c : stem) {
    const auto b = static_cast<unsigned char>(c);
    // Works byte by byte: "My Disk (1)" becomes "My_Disk__1_", and a letter of two UTF-8 bytes
    // becomes two underscores. The test against 128 keeps out letters that the locale might add.
    out += std::isalnum(b) != 0 && b < 128 ? c : (c == '-' || c == '_' || c == '.') ? c : '_';
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  return out;
}

// First gathers what the earlier records hold, then decides on each source, then lists what is
// left over. The earlier map points into previous, which must not change meanwhile.
CollectionPlan PlanCollection(const std::vector<std::string>& sources, const std::vector<DiskRecord>& previous,
                              const std::string& siteFolder, const std::string& build, bool rebuildAll) {
  CollectionPlan plan;
  plan.rebuildAll = rebuildAll;
  std::map<std::string, const DiskRecord*> earlier;
  std::set<std::string> used;
  int highest = 0;
  for (const DiskRecord& r : previous) {
    // A negative number marks a folder whose record could not be read. No source is matched with
    // it, but its slug stays reserved, as do those of disks about to be removed, so a new disk
    // never gets a folder that is to be deleted.
    if (r.number >= 0) earlier[r.source] = &r;
    used.insert(Lower(r.slug));
    highest = std::max(highest, r.number);
  }
  std::set<std::string> seen;
  for (const std::string& given : sources) {
    // The path is made absolute and "a/../b" shortened to "b" by text alone, without following
    // links; two spellings of one path then count as one source.
    const std::string path = fs::absolute(given).lexically_normal().string();
    if (!seen.insert(path).second) continue;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
      plan.missing.push_back(given);
      continue;
    }
    PlannedDisk disk;
    disk.record = SourceRecord(path, info);
    disk.record.build = build;
    const auto found = earlier.find(path);
    if (found != earlier.end()) {
      const DiskRecord& before = *found->second;
      // Slug and number are kept even when the disk is built again, so its page address and its
      // place in the search index last.
      disk.record.slug = before.slug;
      disk.record.number = before.number;
      const bool folderThere = fs::is_directory(fs::path(siteFolder) / before.slug);
      const bool sameBuild = !rebuildAll && folderThere && before.build == build && before.original == disk.record.original;
      const bool folder = S_ISDIR(info.st_mode);
      // For a folder the digest is known already and must agree; for a file, size and time are
      // enough at this point.
      const bool sameFacts = before.size == disk.record.size && before.mtimeNs == disk.record.mtimeNs &&
                             (!folder || before.sha256 == disk.record.sha256);
      if (sameBuild && sameFacts) {
        disk.record = before;
        // Same size but another time: only now is the file read whole for its hash. If that
        // agrees, the pages stay and just the time and date are renewed, so the next build need
        // not hash it again.
        disk.build = false;
      } else if (sameBuild && !folder && before.size == disk.record.size && FileSha256Hex(path) == before.sha256) {
        // Copied first, because the next line overwrites the record that holds the new time and
        // date.
        const DiskRecord source = disk.record;
        disk.record = before;
        disk.record.mtimeNs = source.mtimeNs;
        disk.record.date = source.date;
        disk.build = false;
        disk.touched = true;
      }
      earlier.erase(found);
    } else {
      disk.record.slug = UniqueSlug(disk.record.sourceName, used);
      // With earlier numbers 1 and 4 the next new disk gets 5; a first collection starts at 1.
      disk.record.number = ++highest;
    }
    plan.disks.push_back(std::move(disk));
  }
  for (const DiskRecord& r : previous) {
    // A source now missing never reached plan.disks, so its earlier disk counts as removed too,
    // and Build::Complete deletes that folder.
    const bool listed = std::any_of(plan.disks.begin(), plan.disks.end(), [&](const PlannedDisk& d) { return d.record.slug == r.slug; });
    if (!listed) plan.removed.push_back(r);
  }
  return plan;
}

}  // namespace site
