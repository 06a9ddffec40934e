// The question about pictures and its answers.
#include "platform/terminal/terminal_pictures.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/system/fd_io.hpp"

namespace platform {

namespace {

// kitty's query: a 1 x 1 image that is only checked, under an id to answer for.
constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view kKittyAnswer = "\x1b_Gi=31;OK\x1b\\";

// The numbers of a CSI answer from "\x1b[" + lead up to final, or empty.
std::string_view CsiBody(std::string_view replies, std::string_view lead, char final) {
  const std::size_t start = replies.find(std::string("\x1b[") + std::string(lead));
  if (start == std::string_view::npos) return {};
  // The 2 skips the escape and the bracket: in "\x1b[6;16;8t" with lead "6;" and final 't' the
  // body is "16;8". An answer with nothing in its body reads the same as none.
  const std::size_t bodyStart = start + 2 + lead.size();
  const std::size_t end = replies.find(final, bodyStart);
  if (end == std::string_view::npos) return {};
  return replies.substr(bodyStart, end - bodyStart);
}

bool HasParameter(std::string_view body, std::string_view wanted) {
  std::size_t at = 0;
  while (at <= body.size()) {
    // Clamping npos to the size makes the last parameter end with the body; at then passes the
    // size and the loop stops. Parameters are compared whole, so "4" is found in "62;4;22" but not
    // in "64;22".
    const std::size_t end = std::min(body.find(';', at), body.size());
    if (body.substr(at, end - at) == wanted) return true;
    at = end + 1;
  }
  return false;
}

// Sends query and reads the answers up to DA1's into replies, within the
// time allowed; false when it did not come.
bool Ask(int inputFd, int outputFd, const std::string& query, std::string& replies) {
  if (!WriteFully(outputFd, query.data(), query.size())) return false;
  using Clock = std::chrono::steady_clock;
  // One deadline for the whole answer: each poll gets only the time left, so replies that trickle
  // in cannot stretch the wait.
  const auto end = Clock::now() + std::chrono::milliseconds(kPictureQueryMilliseconds);
  // Searches all the bytes gathered so far, since one read may end in the middle of an answer.
  while (CsiBody(replies, "?", 'c').empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    pollfd fd{inputFd, POLLIN, 0};
    if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[512];
    const ssize_t n = read(inputFd, buffer, sizeof buffer);
    if (n <= 0) return false;
    replies.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string PictureQueryBytes() { return "\x1b[16t\x1b[c"; }

std::string KittyQueryBytes() { return std::string(kKittyQuery) + "\x1b[c"; }

bool AnswersAsVt220(std::string_view replies) {
  const std::string attributes(CsiBody(replies, "?", 'c'));
  // atoi stops at the first semicolon, so "64;1;4" gives 64; a missing answer gives 0 and fails
  // the test.
  return std::atoi(attributes.c_str()) >= 62;
}

bool ReadPictureReplies(std::string_view replies, TerminalPictures& pictures) {
  const std::string_view attributes = CsiBody(replies, "?", 'c');
  if (attributes.empty()) return false;
  int height = 0, width = 0;
  const std::string size(CsiBody(replies, "6;", 't'));
  // Height comes first: "16;8" is a cell 16 pixels high and 8 wide.
  if (std::sscanf(size.c_str(), "%d;%d", &height, &width) == 2 && height > 0 && width > 0) {
    pictures.cellHeight = height;
    pictures.cellWidth = width;
  }
  // konsole answers both, and its kitty images vanish where they overlap: Sixel first.
  if (HasParameter(attributes, "4")) {
    pictures.form = PictureForm::Sixel;
  } else if (replies.find(kKittyAnswer) != std::string_view::npos) {
    pictures.form = PictureForm::Kitty;
  }
  return true;
}

bool InsideMultiplexer() {
  const char* term = std::getenv("TERM");
  const std::string_view name = term != nullptr ? term : "";
  return std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr || name.starts_with("screen") ||
         name.starts_with("tmux");
}

TerminalPictures AskForPictures(int inputFd, int outputFd) {
  TerminalPictures pictures;
  termios saved{};
  if (!isatty(inputFd) || tcgetattr(inputFd, &saved) != 0) return pictures;
  termios asking = saved;
  // Without ICANON the answer can be read though no newline ends it; without ECHO it is not
  // printed on the screen.
  asking.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  // With both at 0 a read returns at once with what is there; the waiting is left to poll in Ask.
  asking.c_cc[VMIN] = 0;
  asking.c_cc[VTIME] = 0;
  tcsetattr(inputFd, TCSANOW, &asking);
  std::string replies;
  if (Ask(inputFd, outputFd, PictureQueryBytes(), replies) && AnswersAsVt220(replies) &&
      !HasParameter(CsiBody(replies, "?", 'c'), "4")) {
    // A string of its own: replies already holds a DA1 answer, which would end Ask's loop before
    // kitty's answer was read. If this second question times out, the first answers still count.
    std::string kitty;
    if (Ask(inputFd, outputFd, KittyQueryBytes(), kitty)) replies += kitty;
  }
  (void)ReadPictureReplies(replies, pictures);
  tcsetattr(inputFd, TCSANOW, &saved);
  if (pictures.cellWidth == 0) {
    winsize size{};
    // Whole pixels only: 1283 pixels across 160 columns give a cell width of 8.
    if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 && size.ws_xpixel > 0) {
      pictures.cellWidth = size.ws_xpixel / size.ws_col;
      pictures.cellHeight = size.ws_ypixel / size.ws_row;
    }
  }
  return pictures;
}

}  // namespace platform
