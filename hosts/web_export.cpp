// qel --web, step by step: the player found first (without it nothing can
// be written), then the font, and the disk through the launcher, whose run
// writes the site instead of starting anything.
#include "hosts/web_export.hpp"

#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/system/own_executable.hpp"
#include "platform/text/dos_files.hpp"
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

}  // namespace

int ExportWeb(const WebExport& request) {
  site::SiteRequest site;
  site.playerFolder = FindPlayer();
  if (site.playerFolder.empty()) {
    launcher::Report(site::kNoPlayer, platform::JoinPath(platform::ExecutableDirectory(), kWebFromHere));
    return launcher::kExitUnreadableDisk;
  }
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, site.glyphs, message)) {
    launcher::Report(message);
    return launcher::kExitUnreadableDisk;
  }
  site.diskName = DiskName(request.disk);
  site.target = request.target;
  site.singleFile = request.singleFile;
  site.generator = request.generator;
  SiteRunner runner(std::move(site));
  return launcher::Launch(request.disk, runner);
}

}  // namespace hosts
