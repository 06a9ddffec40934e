// The page's start: nothing is drawn before the font is read and the
// stand-in is written, so a failure is one message and no picture.
#include "hosts/page_disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "hosts/display_end.hpp"
#include "hosts/page_display.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/web_console.hpp"
#include "session/disk_session.hpp"

namespace hosts {

namespace {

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

// "NAME:LINE" (or "NAME") as a place in the disk.
session::ArticlePlace PlaceOf(const std::string& asked) {
  session::ArticlePlace place;
  const std::size_t colon = asked.rfind(':');
  const std::string digits = colon == std::string::npos ? std::string() : asked.substr(colon + 1);
  const bool numbered = !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos;
  place.article = numbered ? asked.substr(0, colon) : asked;
  place.line = numbered ? std::stoi(digits) : 1;
  return place;
}

}  // namespace

platform::ProgramOutcome RunDiskInPage(const std::string& font, const std::string& disk, const std::string& place) {
  platform::WebOptions options;
  if (!ReadFont(font, options.glyphs)) {
    std::fprintf(stderr, "qel-player: het lettertype %s is niet te lezen\n", font.c_str());
    return platform::Failure(kExitNoFont, {});
  }
  if (!PlaceMenuStandIn()) {
    std::perror("qel-player");
    return platform::Failure(kExitNoFont, {});
  }
  platform::BrowserPage page;
  platform::WebConsole console(page, options);
  PageDisplay display(console);
  session::DiskSession session(display, "", kMenuStandIn);
  if (!place.empty()) session.OpenAt(PlaceOf(place));
  platform::ProgramOutcome outcome;
  try {
    outcome.exitCode = session.RunIn(disk);
    console.Release();
  } catch (const platform::DisplayEnded& ended) {
    outcome = EndedByDisplay(ended);
  }
  return outcome;
}

}  // namespace hosts
