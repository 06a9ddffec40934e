// qel --png DISK FILE and tavrex --png FILE [PNG]: the first screen through
// session/first_screen, drawn and encoded as the site's thumbnails are (an
// ANSI picture instead whole, hosts/art_png), and written by a new file
// renamed over the target, so a failure leaves the target as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "art/art_file.hpp"
#include "hosts/art_png.hpp"
#include "hosts/site_pictures.hpp"
#include "hosts/web_export.hpp"
#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/system_text.hpp"
#include "session/first_screen.hpp"
#include "site/texts.hpp"
#include "toolkit/files.hpp"

namespace hosts {

namespace {

// What writes a picture to a descriptor: an empty reason when it did.
using PictureWrite = std::function<std::string(int fd)>;

// The picture at target (or on standard output); an empty reason when written.
std::string WritePicture(const PictureWrite& write, const std::string& target) {
  if (target.empty()) {
    if (isatty(STDOUT_FILENO) != 0) return std::string(site::kPngToTerminal);
    return write(STDOUT_FILENO);
  }
  const std::string fresh = target + ".qel-new";
  unlink(fresh.c_str());
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return platform::ReasonText(errno);
  std::string reason = write(fd);
  if (close(fd) != 0 && reason.empty()) reason = platform::ReasonText(errno);
  if (reason.empty() && rename(fresh.c_str(), target.c_str()) != 0) reason = platform::ReasonText(errno);
  if (!reason.empty()) unlink(fresh.c_str());
  return reason;
}

// A picture's bytes, already encoded.
std::string WritePicture(const std::vector<std::uint8_t>& png, const std::string& target) {
  if (png.empty()) return "libpng";
  return WritePicture(
      [&png](int fd) { return platform::WriteFully(fd, png.data(), png.size()) ? std::string() : platform::ReasonText(errno); },
      target);
}

// The launcher's run of a disk that draws its first screen.
class PictureRunner final : public launcher::DiskRunner {
 public:
  PictureRunner(const platform::GlyphBitmap& glyphs, std::string target) : glyphs_(glyphs), target_(std::move(target)) {}
  int Run(launcher::PrivateFolder&, const std::string& disk, bool) override {
    const std::string why = WritePicture(ScreenPng(DiskPictureScreen(disk), glyphs_), target_);
    if (why.empty()) return 0;
    launcher::Report(site::kTargetUnwritable, target_, why);
    return launcher::kExitUnreadableDisk;
  }

 private:
  const platform::GlyphBitmap& glyphs_;
  std::string target_;
};

int FilePicture(const PngExport& request, const platform::GlyphBitmap& glyphs) {
  // The file as the viewer finds it (a name that does not exist exactly without regard to case).
  std::string source;
  if (!toolkit::LocateFile(request.source, source)) source = request.source;
  const int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  const bool readable = fd >= 0 && fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  const int error = fd >= 0 && S_ISDIR(info.st_mode) ? EISDIR : errno;
  if (fd >= 0) close(fd);
  if (!readable) {
    std::fprintf(stderr, "tavrex: %s: %s\n", platform::Printable(request.source).c_str(), platform::ReasonText(error).c_str());
    return 1;
  }
  const std::optional<art::ArtPicture> picture = request.asText ? std::nullopt : art::ReadArtFile(source);
  const std::string why =
      picture ? WritePicture([&](int out) { return WriteArtPng(*picture, glyphs, out); }, request.target)
              : WritePicture(ScreenPng(session::FileFirstScreen(source, request.charset), glyphs), request.target);
  if (why.empty()) return 0;
  std::fprintf(stderr, "tavrex: %s: %s\n", platform::Printable(request.target).c_str(), why.c_str());
  return 1;
}

}  // namespace

int ExportPng(const PngExport& request) {
  platform::GlyphBitmap glyphs;
  const std::string font = request.font.empty() ? std::string(platform::kDefaultFontPath) : request.font;
  std::string message;
  if (!platform::LoadFont(font, glyphs, message)) {
    if (request.file) std::fprintf(stderr, "tavrex: %s\n", message.c_str());
    else launcher::Report(message);
    return request.file ? 1 : launcher::kExitUnreadableDisk;
  }
  if (request.file) return FilePicture(request, glyphs);
  PictureRunner runner(glyphs, request.target);
  return launcher::Launch(request.source, runner);
}

}  // namespace hosts
