// qel --web, step by step: the player found first (without it nothing can
// be written), then the font, the list of disks, and then either the one
// disk through the launcher, whose run writes the site instead of starting
// anything, or the collection.
#include "hosts/web_export.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "hosts/site_pictures.hpp"
#include "launcher/disk_collection.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "session/first_screen.hpp"
#include "site/collection_target.hpp"
#include "site/collection_writer.hpp"
#include "site/font_credit.hpp"
#include "site/site_writer.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace hosts {

namespace {

// The installed player's folder, seen from the site writer's (libexec/qel).
constexpr const char* kWebFromHere = QEL_WEB_FROM_LIBEXEC;

// The player installed with qel (share/qel/web), or in the build folder
// beside this program; empty when neither holds it.
std::string FindPlayer() {
  const std::string own = platform::ExecutableDirectory();
  for (const std::string& folder : {platform::JoinPath(own, kWebFromHere), platform::JoinPath(own, "share/qel/web")}) {
    if (site::HasPlayer(folder)) return folder;
  }
  return {};
}

// The disk's own name: its file or folder name without the kind's ending.
std::string DiskName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string name = platform::NamePart(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return site::NameAsUtf8(name);
}

// The launcher's run of a disk that writes its site.
class SiteRunner final : public launcher::DiskRunner {
 public:
  explicit SiteRunner(site::SiteRequest request) : request_(std::move(request)) {}
  int Run(launcher::PrivateFolder&, const std::string& disk, bool) override {
    request_.diskFolder = disk;
    // An interruption is ended by the launcher, which sees the signal too.
    return site::WriteSite(request_) == site::SiteOutcome::Written ? 0 : launcher::kExitUnreadableDisk;
  }

 private:
  site::SiteRequest request_;
};

// The names in the list file (or standard input), one a line or NUL-ended.
bool ReadList(const std::string& from, bool nulSeparated, std::vector<std::string>& disks) {
  std::ifstream file;
  if (from != "-") {
    file.open(from, std::ios::binary);
    if (!file) {
      launcher::Report(launcher::kUnreadable, from, platform::ReasonText(errno));
      return false;
    }
  }
  std::istream& in = from == "-" ? std::cin : file;
  for (std::string name; std::getline(in, name, nulSeparated ? '\0' : '\n');) {
    if (!nulSeparated && !name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty()) disks.push_back(name);
  }
  return true;
}

int Processors() {
  const long count = sysconf(_SC_NPROCESSORS_ONLN);
  return count > 0 ? static_cast<int>(count) : 1;
}

}  // namespace

int ExportWeb(const WebExport& request) {
  const std::string player = FindPlayer();
  if (player.empty()) {
    launcher::Report(site::kNoPlayer, platform::JoinPath(platform::ExecutableDirectory(), kWebFromHere));
    return launcher::kExitUnreadableDisk;
  }
  platform::GlyphBitmap glyphs;
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, glyphs, message)) {
    launcher::Report(message);
    return launcher::kExitUnreadableDisk;
  }
  SitePictures pictures(glyphs);
  std::vector<std::string> disks;
  bool collection = !request.from.empty() || request.disks.size() > 1 ||
                    site::LookAtCollectionTarget(request.target).earlierCollection;
  if (!request.from.empty() && !ReadList(request.from, request.nulSeparated, disks)) return launcher::kExitUnreadableDisk;
  for (const std::string& disk : request.disks) {
    if (const auto inside = launcher::CollectionDisks(disk)) {
      disks.insert(disks.end(), inside->begin(), inside->end());
      collection = true;
    } else {
      disks.push_back(disk);
    }
  }
  if (!collection && !request.singleFile && disks.size() == 1) {
    site::SiteRequest site;
    site.playerFolder = player;
    site.glyphs = glyphs;
    site.diskName = DiskName(disks.front());
    site.target = request.target;
    site.generator = request.generator;
    site.fontCredit = site::FontCredit(font);
    site.pictures = &pictures;
    SiteRunner runner(std::move(site));
    return launcher::Launch(disks.front(), runner);
  }
  if (request.singleFile) {
    if (collection || disks.size() != 1) {
      launcher::Report(site::kSingleFileOneDisk);
      return launcher::kExitUnreadableDisk;
    }
    site::SiteRequest site;
    site.playerFolder = player;
    site.glyphs = glyphs;
    site.diskName = DiskName(disks.front());
    site.target = request.target;
    site.singleFile = true;
    site.generator = request.generator;
    site.fontCredit = site::FontCredit(font);
    site.pictures = &pictures;
    SiteRunner runner(std::move(site));
    return launcher::Launch(disks.front(), runner);
  }
  site::CollectionRequest site;
  site.disks = std::move(disks);
  site.webFolder = player;
  site.glyphs = glyphs;
  site.target = request.target;
  site.generator = request.generator;
  site.fontCredit = site::FontCredit(font);
  site.siteUrl = request.url.empty() || request.url.back() == '/' ? request.url : request.url + "/";
  site.jobs = request.jobs > 0 ? request.jobs : Processors();
  site.progress = isatty(STDERR_FILENO) != 0;
  site.pictures = &pictures;
  return site::WriteCollection(site);
}

}  // namespace hosts
