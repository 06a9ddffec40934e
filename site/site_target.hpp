// Where a site goes, and its putting in place: what the target is now, a
// staging folder made beside it (the same file system, so the site moves in
// by renaming), and the move that replaces the target whole. A folder is
// taken when missing, empty, or a site qel --web wrote before that holds
// nothing but the site's own entries.
#pragma once

#include <optional>
#include <string>

namespace site {

enum class TargetKind {
  Missing,      // nothing there yet
  EmptyFolder,  // an empty folder
  EarlierSite,  // a site qel --web wrote, with nothing else in it
  File,         // a file (a one-file page replaces it)
  Taken,        // anything else: not to be touched
};

struct Target {
  TargetKind kind = TargetKind::Taken;
  std::string path;    // as given, without trailing "/"
  std::string parent;  // the folder it stands in
  std::string why;     // for Taken: what is in the way (UTF-8 for a message)
};

// The entries a site of qel --web holds.
inline constexpr const char* kSiteEntries[] = {"index.html",      "qel-player.js",  "qel-player.wasm",
                                               "player_page.js",  "player_page.css", "font.psf",
                                               "qel-vga.ttf",     "favicon.png",     "disk",
                                               "articles"};

// True when the page at index carries the mark of a page qel --web wrote.
bool WrittenByQel(const std::string& index);

// What path is now; singleFile: it is to become one file.
Target LookAtTarget(const std::string& path, bool singleFile);

// A new folder beside the target to build the site in; nothing, with a
// reason in error, when the target's folder cannot hold one.
std::optional<std::string> MakeStaging(const Target& target, std::string& error);

// Puts the built site in the target's place: the staging folder becomes the
// folder, or (singleFile) its index.html becomes the file and the staging
// folder goes. False with a reason in error; the target is then as it was
// (and the staging folder still there).
bool PlaceSite(const std::string& staging, const Target& target, bool singleFile, std::string& error);

}  // namespace site
