// Drawn at most 20 times a second (and at the last disk), with a carriage
// return and blanks over the line before: no sequence of the terminal's.
#include "site/progress_line.hpp"

#include <cstdio>
#include <string>

namespace site {

namespace {

constexpr int kBarWidth = 30;
constexpr int kLineWidth = 79;

// Rounded to whole seconds first, so 59.6 gives "1:00" and not "0:60". Minutes run on past the
// hour: 3600 gives "60:00".
std::string Time(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

}  // namespace

// A total of zero hides the line, which also keeps Draw from dividing by it.
ProgressLine::ProgressLine(std::size_t total, bool shown)
    : total_(total), shown_(shown && total > 0), start_(std::chrono::steady_clock::now()), lastDraw_(start_) {}

void ProgressLine::Step() {
  ++done_;
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  // The first step and the last are drawn whatever the clock says. After Clear the next step
  // counts as a first one again.
  if (done_ < total_ && drawn_ && now - lastDraw_ < std::chrono::milliseconds(50)) return;
  lastDraw_ = now;
  Draw();
}

void ProgressLine::Draw() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(done_) / seconds : 0;
  // Multiplied before dividing, as whole numbers: 7 of 20 gives 210 / 20, so 10 marks. The dots
  // take the rest of the width, so done_ must not pass total_.
  const int filled = static_cast<int>(kBarWidth * done_ / total_);
  std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " + std::to_string(done_) +
                     "/" + std::to_string(total_) + " diskettes";
  char figures[64];
  // The time left assumes the average pace since the start: 15 disks to go at 5 a second shows
  // "0:03".
  std::snprintf(figures, sizeof figures, "  %.0f/s  nog %s", rate,
                rate > 0 ? Time(static_cast<double>(total_ - done_) / rate).c_str() : "?");
  line += figures;
  // The 1 is for the carriage return, which counts in the string but takes no column. The blanks
  // wipe what a longer line left behind.
  if (line.size() < kLineWidth + 1) line += std::string(kLineWidth + 1 - line.size(), ' ');
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  drawn_ = true;
}

// Prints nothing unless a line stands there, so a hidden one leaves standard error untouched.
void ProgressLine::Clear() {
  if (!drawn_) return;
  std::fputs(("\r" + std::string(kLineWidth, ' ') + "\r").c_str(), stderr);
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace site
