// Stop and continue end to end. A stop from job control (the shell's, or
// kill -TSTP) gives the shell a cooked terminal on the normal screen first,
// and fg takes it again; a storm of SIGSTOP and SIGCONT, which no handler
// sees coming, leaves no escape sequence cut in two and the screen right.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <fstream>

#include "rig/output_checks.hpp"
#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

// The first child of pid (the program an interactive shell runs in the foreground), or 0.
pid_t ChildOf(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
  pid_t child = 0;
  std::ifstream(path) >> child;
  return child;
}

TEST(TavrexJobControl, AStopGivesTheShellACookedTerminalOnTheNormalScreenAndFgTakesItAgain) {
  test_support::ScratchDir scratch;
  scratch.Write("A.TXT", test_support::NumberedLines(500));
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  // dash with job control, which leaves the terminal's modes as its jobs leave them.
  options.args = {"-i"};
  options.env = {"PS1=$ ", "ENV="};
  options.cwd = scratch.Path();
  ASSERT_TRUE(term.Start("/bin/dash", options));
  ASSERT_TRUE(term.WaitForText("$ ")) << term.ScreenText();
  term.Type(std::string(TAVREX_EXE) + " A.TXT\r");
  ASSERT_TRUE(term.WaitForText("Totaal:500")) << term.ScreenText();
  ASSERT_TRUE(term.AltScreen());
  const pid_t viewer = ChildOf(term.Pid());
  ASSERT_GT(viewer, 0);

  kill(viewer, SIGTSTP);
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return !t.AltScreen() && t.ScreenText().find("Stopped") != std::string::npos; }))
      << term.ScreenText();
  term.Settle(50);
  EXPECT_NE(term.Modes().c_lflag & ICANON, 0u);
  EXPECT_NE(term.Modes().c_lflag & ECHO, 0u);
  EXPECT_TRUE(term.CursorVisible());

  term.Type("fg\r");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.AltScreen() && t.ScreenText().find("Totaal:500") != std::string::npos; }))
      << term.ScreenText();
  term.Settle(50);
  EXPECT_EQ(term.Modes().c_lflag & ICANON, 0u);
  EXPECT_TRUE(term.RowText(2).starts_with("│Regel 1 ")) << term.ScreenText();
  term.Press("Down");
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 24")) << term.ScreenText();
  term.Press("Esc");
  // Typed while the viewer still holds the terminal raw, a line's Enter would
  // stay a bare CR that the shell's cooked read never ends on: type once it is gone.
  ASSERT_TRUE(term.WaitFor([&](const e2e::PtyTerminal& t) { return !t.AltScreen() && ChildOf(t.Pid()) == 0; }));
  term.Type("exit\r");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(e2e::CutSequences(term.Output()), 0);
}

TEST(TavrexJobControl, AStormOfStopsAndContinuesCutsNoSequenceAndEndsOnTheRightScreen) {
  test_support::ScratchDir scratch;
  std::string text;
  for (int i = 1; i <= 3000; ++i) {
    std::string line = "Regel " + std::to_string(i);
    while (line.size() < 120) line.append(" ").append(std::to_string(i));  // under the 128-character cut
    text += line + "\r\n";
  }
  scratch.Write("LANG.TXT", text);
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  options.args = {"LANG.TXT"};
  options.cwd = scratch.Path();
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  ASSERT_TRUE(term.WaitForText("Totaal:3000")) << term.ScreenText();
  term.ClearOutput();
  // The output is read only now and then, so the terminal's buffer fills and
  // the stops and continues land in the middle of the viewer's writes.
  for (int round = 0; round < 200; ++round) {
    term.Press(round % 3 == 0 ? "Down" : "PgDn");
    term.Signal(SIGSTOP);
    usleep(300);
    // Whatever another program wrote meanwhile is repainted after the continue.
    if (round % 50 == 0) term.Preload("\x1b[H\x1b[2J rommel ");
    term.Signal(SIGCONT);
    usleep(300);
    if (round % 20 == 19) term.Settle(2);
  }
  term.Settle(300);
  EXPECT_EQ(e2e::CutSequences(term.Output()), 0);
  EXPECT_EQ(term.ScreenText().find("rommel"), std::string::npos) << term.ScreenText();
  // 133 page-downs and 67 line-downs reach past the end: the last line is in view.
  EXPECT_NE(term.RowText(25).find(" - 3000 "), std::string::npos) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("│Regel 3000 3000"), std::string::npos) << term.ScreenText();
  EXPECT_EQ(term.Cell(25, 80).glyph, "╛");
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

}  // namespace
