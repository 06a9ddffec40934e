// qel-player: the whole disk in a web page. qel-player FONT DISK
//
// Built for the web only. The page (player_page.js) puts the disk's files in
// the folder DISK and the glyph bitmap as the PSF file FONT into the page's
// own file system, then starts the player. The disk then runs as in the
// window, the intro, the menu and the viewer one after the other in this one
// process on the page's canvas (session/). DISK is a copy already: qel --web
// read and checked the disk as qel reads it, and the page's file system is
// the page's alone. Exit code as qel's; 2 when the font cannot be read; 130
// when Ctrl-C stopped it where it stops the program (the page says so).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/display_end.hpp"
#include "launcher/program_places.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/web_console.hpp"
#include "session/disk_session.hpp"

namespace {

constexpr int kExitNoFont = 2;
constexpr std::size_t kLargestFont = 1 << 20;
// What the copy's MAIN.TBC points at: the menu's stand-in, a program only
// to the intro's test of its module (the session runs the menu itself).
constexpr const char* kMenuStandIn = "/qel/qel-menu";
constexpr char kMenuStandInText[] = "#!/qel/qel-player\n# The disk's menu runs inside the player.\n";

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

bool PlaceMenuStandIn() {
  const int fd = open(kMenuStandIn, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  if (fd < 0) return false;
  const bool written = platform::WriteFully(fd, kMenuStandInText, sizeof kMenuStandInText - 1);
  return close(fd) == 0 && written;
}

// The page as the display of the whole disk: its console; Ctrl-C ends all
// at once where the session asks for it. The page names the disk itself,
// so the programs' titles are not shown.
class PageDisplay final : public session::Display {
 public:
  explicit PageDisplay(platform::WebConsole& console) : console_(console) {}

  platform::Console& Screen() override { return console_; }
  void SetTitle(const std::string&) override {}
  void SetBreakEnds(bool ends) override { console_.SetBreakEnds(ends); }

 private:
  platform::WebConsole& console_;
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
  if (!PlaceMenuStandIn()) {
    std::perror("qel-player");
    return kExitNoFont;
  }
  platform::BrowserPage page;
  platform::WebConsole console(page, options);
  PageDisplay display(console);
  launcher::ProgramPlaces places;
  places.menu = kMenuStandIn;
  session::DiskSession session(display, "", places);
  platform::ProgramOutcome outcome;
  try {
    outcome.exitCode = session.RunIn(argv[2]);
    console.Release();
  } catch (const platform::DisplayEnded& ended) {
    outcome = apps::EndedByDisplay(ended);
  }
  return platform::ExitCodeAfter(outcome, "");
}
