// The target's state by lstat and its listing; the move by rename(2), which
// replaces an empty folder or a file in one step.
#include "site/site_target.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "launcher/private_folder.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace site {

namespace {

// WrittenByQel compares this byte for byte, so a page with other spacing, other quotes or a
// version inside content does not count as an earlier site. Change it together with the text the
// pages carry, or sites written before are refused.
constexpr std::string_view kGeneratorMark = "<meta name=\"generator\" content=\"qel --web\">";

bool IsSiteEntry(const std::string& name) {
  return std::any_of(std::begin(kSiteEntries), std::end(kSiteEntries), [&](const char* e) { return name == e; });
}

}  // namespace

// Looks only at the first 4096 bytes, so the mark has to stand early in the page. An index that is
// missing or cannot be opened yields no bytes and so false.
bool WrittenByQel(const std::string& index) {
  std::ifstream in(index, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head.find(kGeneratorMark) != std::string::npos;
}

namespace {

// umask can be read only by setting it, so the mask goes to 0 and straight back. A mask of 022
// makes the staging folder 0755.
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Expects an existing folder. A folder with index.html and notes.txt stays Taken with "notes.txt"
// as the reason; one holding only font.psf fails on index.html, since no page there can carry the
// mark.
Target FolderTarget(Target target) {
  const auto names = platform::FolderNames(target.path);
  if (!names) {
    target.why = platform::ReasonText(errno);
    return target;
  }
  if (names->empty()) {
    target.kind = TargetKind::EmptyFolder;
    return target;
  }
  const auto foreign = std::find_if(names->begin(), names->end(), [](const std::string& n) { return !IsSiteEntry(n); });
  if (foreign != names->end()) {
    target.why = platform::Printable(*foreign);
  } else if (!WrittenByQel(platform::JoinPath(target.path, "index.html"))) {
    target.why = "index.html";
  } else {
    target.kind = TargetKind::EarlierSite;
  }
  return target;
}

}  // namespace

// The trailing slashes have to go before lstat: with one, a link to a folder would be followed,
// without it the link itself is seen and refused. A lone "/" stays.
Target LookAtTarget(const std::string& path, bool singleFile) {
  Target target;
  target.path = path;
  while (target.path.size() > 1 && target.path.back() == '/') target.path.pop_back();
  const std::string directory = platform::DirectoryPart(target.path);
  target.parent = directory.empty() ? "." : directory;
  struct stat info {};
  if (lstat(target.path.c_str(), &info) != 0) {
    if (errno == ENOENT) target.kind = TargetKind::Missing;
    else target.why = platform::ReasonText(errno);
    return target;
  }
  if (singleFile) {
    if (S_ISREG(info.st_mode)) target.kind = TargetKind::File;
    else target.why = S_ISDIR(info.st_mode) ? "een map" : "geen gewoon bestand";
    return target;
  }
  if (!S_ISDIR(info.st_mode)) {
    target.why = "geen map";
    return target;
  }
  return FolderTarget(std::move(target));
}

// For the target out/site the folder is out/.site.qel- with six characters that mkdtemp writes
// over the X's in pattern, so pattern holds the real name afterwards.
std::optional<std::string> MakeStaging(const Target& target, std::string& error) {
  std::string name = ".";
  name += platform::NamePart(target.path);
  name += ".qel-XXXXXX";
  std::string pattern = platform::JoinPath(target.parent, name);
  if (mkdtemp(pattern.data()) == nullptr) {
    error = platform::Printable(target.parent) + ": " + platform::ReasonText(errno);
    return std::nullopt;
  }
  // The site is for a web server to read: the folder gets the modes the
  // user gives new folders, not mkdtemp's 0700.
  chmod(pattern.c_str(), 0777 & ~CurrentUmask());
  return pattern;
}

bool PlaceSite(const std::string& staging, const Target& target, bool singleFile, std::string& error) {
  if (singleFile) {
    if (rename(platform::JoinPath(staging, "index.html").c_str(), target.path.c_str()) != 0) {
      error = platform::ReasonText(errno);
      return false;
    }
    // rmdir takes only an empty folder, which staging now is: a one-file site puts nothing but
    // index.html in it.
    rmdir(staging.c_str());
    return true;
  }
  // rename replaces a folder only while it is empty, so a file that came into the target since
  // LookAtTarget makes this fail instead of being lost.
  if (target.kind != TargetKind::EarlierSite) {
    if (rename(staging.c_str(), target.path.c_str()) == 0) return true;
    error = platform::ReasonText(errno);
    return false;
  }
  // The earlier site moves aside into a place of its own, the new one in.
  std::string aside = staging + "-old";
  if (mkdir(aside.c_str(), 0700) != 0 || rename(target.path.c_str(), aside.c_str()) != 0) {
    error = platform::ReasonText(errno);
    rmdir(aside.c_str());
    return false;
  }
  if (rename(staging.c_str(), target.path.c_str()) != 0) {
    error = platform::ReasonText(errno);
    // Puts the earlier site back under its name; error was filled before this, as the call may
    // change errno.
    rename(aside.c_str(), target.path.c_str());
    return false;
  }
  launcher::RemoveTree(aside);
  return true;
}

}  // namespace site
