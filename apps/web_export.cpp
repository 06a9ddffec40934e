// qel --web, step by step: the player found first (without it nothing can
// be written), then the font, the disk, and the site.
#include "apps/web_export.hpp"

#include "apps/version.hpp"
#include "launcher/launch.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "site/site_writer.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace apps {

namespace {

// The player installed with qel (share/qel/web seen from bin/), or in the
// build folder beside it; empty when neither holds it.
std::string FindPlayer(const std::string& webFromBin) {
  const std::string own = platform::ExecutableDirectory();
  for (const std::string& folder : {platform::JoinPath(own, webFromBin), platform::JoinPath(own, "share/qel/web")}) {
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

}  // namespace

int ExportWeb(const WebExport& request, const std::string& webFromBin) {
  const std::string player = FindPlayer(webFromBin);
  if (player.empty()) {
    launcher::Report(site::kNoPlayer, platform::JoinPath(platform::ExecutableDirectory(), webFromBin));
    return launcher::kExitUnreadableDisk;
  }
  site::SiteRequest site;
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, site.glyphs, message)) {
    launcher::Report(message);
    return launcher::kExitUnreadableDisk;
  }
  platform::InstallSignalRelay();
  std::optional<launcher::DiskCopy> disk = launcher::CopyDisk(request.disk);
  if (!disk) return launcher::kExitUnreadableDisk;
  site.diskFolder = disk->folder.DiskPath();
  site.diskName = DiskName(request.disk);
  site.playerFolder = player;
  site.target = request.target;
  site.singleFile = request.singleFile;
  std::string version = VersionLine("qel");
  version.pop_back();
  site.generator = version;
  const site::SiteOutcome outcome = site::WriteSite(site);
  disk.reset();
  if (outcome == site::SiteOutcome::Interrupted) platform::EndBySignal(platform::ReceivedSignal());
  return outcome == site::SiteOutcome::Written ? 0 : launcher::kExitUnreadableDisk;
}

}  // namespace apps
