// One whole-process measurement of a terminal text viewer (tavrex, less, vim)
// in an 80 x 25 pseudo-terminal behind the end-to-end rig's emulator. Prints
// one number on standard output:
//
//   peer_run first    MARK           -- PROGRAM ARGS...   ms from start until MARK shows
//   peer_run end      MARK KEY LAST  -- PROGRAM ARGS...   ms from start until LAST shows,
//                                                         KEY sent once MARK shows
//   peer_run pages    MARK KEY N     -- PROGRAM ARGS...   ms for N presses of KEY, each
//                                                         awaited until rows 2 and 24 change
//   peer_run bytes    MARK KEY       -- PROGRAM ARGS...   bytes the program writes for one KEY
//   peer_run burst    MARK KEY N ROW FINAL -- PROGRAM ARGS... ms from typing N presses of KEY
//                                                         at once until row ROW holds FINAL
//
// Options before the measure: --quit KEYS (a key name or text sent to end the
// program, repeatable), --env NAME=VALUE (repeatable), --term NAME (the
// terminal type the program is told, xterm-256color unless given; the
// emulator stays the same), --dump PATH (bytes:
// writes the bytes counted to PATH, to see what they are), --notice TEXT (a
// notice the program shows once it has loaded, such as tavrex's on lines cut
// at 128 characters: after the first screen it is awaited and put away with
// Enter before the measure goes on; the first screen's time is unaffected),
// --growth TEXT (end: the program's window grows before it shows TEXT, as
// tavrex's does before its loading message; the time from its first byte
// written to TEXT on screen, the growth, is left out of the figure).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"

namespace {

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const std::string& why, const e2e::PtyTerminal* term = nullptr) {
  std::fprintf(stderr, "peer_run: %s\n", why.c_str());
  if (term != nullptr) std::fprintf(stderr, "%s\n", term->ScreenText().c_str());
  std::exit(1);
}

bool Shows(const e2e::PtyTerminal& t, const std::string& text) {
  return t.ScreenText().find(text) != std::string::npos;
}

// True when both the second and the lowest text row (24) differ from before:
// the screen has moved on, top to bottom.
bool Moved(const e2e::PtyTerminal& t, const std::string& row2, const std::string& row24) {
  return t.RowText(2) != row2 && t.RowText(24) != row24;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<std::string> quitKeys;
  std::string dumpPath;
  std::string notice;
  std::string growthEnd;
  e2e::RunOptions options;
  options.unset = {"LESS", "LESSOPEN", "VIMINIT", "NO_COLOR"};
  size_t i = 0;
  for (; i + 1 < args.size() && args[i].rfind("--", 0) == 0 && args[i] != "--"; i += 2) {
    if (args[i] == "--quit") quitKeys.push_back(args[i + 1]);
    if (args[i] == "--env") options.env.push_back(args[i + 1]);
    if (args[i] == "--dump") dumpPath = args[i + 1];
    if (args[i] == "--notice") notice = args[i + 1];
    if (args[i] == "--growth") growthEnd = args[i + 1];
    if (args[i] == "--term") options.term = args[i + 1];
  }
  std::vector<std::string> measure;
  for (; i < args.size() && args[i] != "--"; ++i) measure.push_back(args[i]);
  if (i + 1 >= args.size() || measure.size() < 2) Fail("usage: see the opening comment");
  const std::string program = args[i + 1];
  options.args.assign(args.begin() + static_cast<long>(i) + 2, args.end());

  e2e::PtyTerminal term(25, 80);
  const double start = NowMs();
  if (!term.Start(program, options)) Fail("cannot start " + program);
  const std::string& kind = measure[0];
  const std::string& mark = measure[1];
  double growth = 0;
  if (!growthEnd.empty()) {
    if (!term.WaitFor([](const e2e::PtyTerminal& t) { return !t.Output().empty(); }, 20000)) Fail("no output", &term);
    const double grows = NowMs();
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Shows(t, growthEnd); }, 20000))
      Fail("no end of the growth", &term);
    growth = NowMs() - grows;
  }
  if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Shows(t, mark); }, 20000))
    Fail("no first screen", &term);
  const double firstScreen = NowMs() - start;
  double result = firstScreen;
  if (!notice.empty() && kind != "first") {
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Shows(t, notice); }, 20000)) Fail("no notice", &term);
    term.Press("Enter");
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return !Shows(t, notice); }, 5000)) Fail("the notice stays", &term);
  }

  if (kind == "end" && measure.size() >= 4) {
    term.Press(measure[2]);
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Shows(t, measure[3]); }, 20000))
      Fail("no last screen", &term);
    result = NowMs() - start - growth;
  } else if (kind == "pages" && measure.size() >= 4) {
    term.Settle(300);  // let loading and the first screen settle
    const int count = std::atoi(measure[3].c_str());
    const double t0 = NowMs();
    for (int n = 0; n < count; ++n) {
      const std::string row2 = term.RowText(2), row24 = term.RowText(24);
      term.Press(measure[2]);
      if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Moved(t, row2, row24); }, 10000))
        Fail("page " + std::to_string(n + 1) + " did not change the screen", &term);
    }
    result = NowMs() - t0;
  } else if (kind == "burst" && measure.size() >= 6) {
    term.Settle(300);
    const int count = std::atoi(measure[3].c_str());
    const int row = std::atoi(measure[4].c_str());
    const std::string& final = measure[5];
    std::string keys;
    for (int n = 0; n < count; ++n) keys += e2e::PtyTerminal::BytesOf(measure[2]);
    const double t0 = NowMs();
    term.Type(keys);
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return t.RowText(row).find(final) != std::string::npos; }, 20000))
      Fail("row " + measure[4] + " never showed " + final, &term);
    result = NowMs() - t0;
  } else if (kind == "bytes" && measure.size() >= 3) {
    term.Settle(300);
    const std::string row2 = term.RowText(2), row24 = term.RowText(24);
    term.ClearOutput();
    term.Press(measure[2]);
    if (!term.WaitFor([&](const e2e::PtyTerminal& t) { return Moved(t, row2, row24); }, 10000))
      Fail("the line did not move", &term);
    term.Settle(200);
    result = static_cast<double>(term.Output().size());
    if (!dumpPath.empty()) {
      if (std::FILE* dump = std::fopen(dumpPath.c_str(), "wb")) {
        std::fwrite(term.Output().data(), 1, term.Output().size(), dump);
        std::fclose(dump);
      }
    }
  } else if (kind != "first") {
    Fail("unknown measure " + kind);
  }
  for (const std::string& key : quitKeys) term.Press(key);
  term.WaitForExit(2000);
  std::printf("%.1f\n", result);
  return 0;
}
