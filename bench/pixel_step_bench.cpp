// Bytes the PC's pixels in a terminal cost a step: tavrex on a page of 60
// to 80 characters a line, run by the window program on the pixel terminal
// console in a pseudo-terminal (the rig counts what it writes), as Sixel and
// as kitty's images, for one Down and one PgDn (goals: a Down at most 3 KB,
// a PgDn at most 40 KB), and the program's share of a key to its changed
// picture: from the key typed to the last byte of its picture (a terminal's
// own drawing comes on top). Prints one line a form.
//   pixel_step_bench QEL_WINDOW FILE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <string>

#include "rig/pty_terminal.hpp"

namespace {

// Bytes written for key, once the screen has settled before and after it.
std::size_t StepBytes(e2e::PtyTerminal& term, const char* key) {
  term.Settle(400);
  term.ClearOutput();
  term.Press(key);
  term.Settle(400);
  return term.Output().size();
}

// Milliseconds from key typed to the last of `bytes` bytes written for it, the median of runs.
double KeyToPicture(e2e::PtyTerminal& term, const char* key, std::size_t bytes, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    term.Settle(200);
    term.ClearOutput();
    const auto start = std::chrono::steady_clock::now();
    term.Press(key);
    term.WaitFor([bytes](const e2e::PtyTerminal& t) { return t.Output().size() >= bytes; }, 2000);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pixel_step_bench QEL_WINDOW FILE\n");
    return 2;
  }
  for (const char* form : {"sixel", "kitty"}) {
    // Cells of 9 x 16 pixels: the picture at its own size, one spare row for Sixel.
    e2e::PtyTerminal term(26, 80);
    e2e::RunOptions options;
    options.args = {"tavrex", std::string("--in-terminal=") + form + ",9,16", "--", argv[2]};
    if (!term.Start(argv[1], options)) return 1;
    term.Settle(800);
    const std::size_t first = term.Output().size();
    const std::size_t down = StepBytes(term, "Down");
    const std::size_t pgdn = StepBytes(term, "PgDn");
    // Down and Up in turn, so every Down costs what the first did.
    (void)StepBytes(term, "Up");
    double ms = 0;
    for (int i = 0; i < 5; ++i) {
      ms += KeyToPicture(term, "Down", down * 9 / 10, 1);
      (void)StepBytes(term, "Up");
    }
    std::printf("%-6s first screen %7zu B   Down %7zu B (goal <= 3072)   PgDn %7zu B (goal <= 40960)   "
                "key to picture %.1f ms (goal <= 14.3)\n",
                form, first, down, pgdn, ms / 5);
    term.Press("Esc");
    term.WaitForExit();
  }
  return 0;
}
