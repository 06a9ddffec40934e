// Bytes the PC's pixels in a terminal cost a step: tavrex on a page of 60
// to 80 characters a line, run by the window program on the pixel terminal
// console in a pseudo-terminal (the rig counts what it writes), as Sixel and
// as kitty's images, for one Down and one PgDn (goals: a Down at most 3 KB,
// a PgDn at most 40 KB). Prints one line a form.
//   pixel_step_bench QEL_WINDOW FILE
#include <cstdio>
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
    std::printf("%-6s first screen %7zu B   Down %7zu B (goal <= 3072)   PgDn %7zu B (goal <= 40960)\n", form, first,
                down, pgdn);
    term.Press("Esc");
    term.WaitForExit();
  }
  return 0;
}
