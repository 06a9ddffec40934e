// qel-player: the disk in a web page. qel-player FONT DISK
//
// Built for the web only. The page (player_page.js) puts the disk's files in
// the folder DISK and the glyph bitmap as the PSF file FONT, then starts
// the player, which runs the disk on the page's canvas. Exit code 0, or 2
// when the font cannot be read.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "intro/sequence.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/web_console.hpp"

namespace {

constexpr int kExitNoFont = 2;
constexpr std::size_t kLargestFont = 1 << 20;

bool ReadFont(const std::string& path, platform::GlyphBitmap& glyphs) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<std::uint8_t> bytes(kLargestFont);
  const ssize_t n = platform::ReadFully(fd, bytes.data(), bytes.size());
  close(fd);
  if (n <= 0) return false;
  bytes.resize(static_cast<std::size_t>(n));
  return platform::ReadPsf(bytes, glyphs) == platform::PsfProblem::None;
}

// Until the hand-over runs in this process, the module is not started.
class NoModuleStarter final : public intro::ModuleStarter {
 public:
  int Start(const std::string&) override { return ENOSYS; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Gebruik: qel-player LETTERTYPE DISKETTE\n", stderr);
    return kExitNoFont;
  }
  platform::WebOptions options;
  if (!ReadFont(argv[1], options.glyphs)) {
    std::fprintf(stderr, "qel-player: het lettertype %s is niet te lezen\n", argv[1]);
    return kExitNoFont;
  }
  options.breakEnds = true;
  platform::BrowserPage page;
  platform::WebConsole console(page, std::move(options));
  if (chdir(argv[2]) != 0) {
    std::fprintf(stderr, "qel-player: de diskette %s is er niet\n", argv[2]);
    return kExitNoFont;
  }
  intro::SeededRandom random;
  NoModuleStarter starter;
  const intro::IntroOutcome outcome = intro::IntroMain(console, random, starter);
  console.Release();
  std::fprintf(stderr, "intro: %s\n", outcome.explanation.c_str());
  return outcome.exitCode;
}
