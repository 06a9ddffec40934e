// Keys end to end. Alt and modified keys: the viewer and its start-up prompt
// get the PC's own codes for them (Alt-x is Alt-x, not Esc and "x"; Ctrl-Up
// is Ctrl-Up, not Up), which are in neither key table and so do nothing. The
// keys for Linux hands (q, Q, Space, /, ?, Ctrl-E, Ctrl-Y) and the wheel, which reaches the
// viewer as arrow keys through xterm's alternate-scroll mode: switched on
// with the alternate screen and put back whenever the terminal is given
// back, only on a terminal that has the mode.
#include <gtest/gtest.h>

#include <csignal>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

struct TavrexKeys : ::testing::Test {
  void Start(std::vector<std::string> args, const std::string& waitFor) {
    e2e::RunOptions options;
    options.args = std::move(args);
    options.cwd = scratch.Path();
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    ASSERT_TRUE(term.WaitForText(waitFor)) << term.ScreenText();
  }

  test_support::ScratchDir scratch;
  e2e::PtyTerminal term{25, 80};
};

constexpr const char* kWheelOn = "\x1b[?1007s\x1b[?1007h";
constexpr const char* kWheelBack = "\x1b[?1007r";

TEST_F(TavrexKeys, SpaceSlashAndTheWheelsArrowsMoveAndQEnds) {
  scratch.Write("A.TXT", test_support::NumberedLines(500));
  for (const char* quit : {"q", "Q"}) {
    SCOPED_TRACE(quit);
    e2e::PtyTerminal run(25, 80);
    e2e::RunOptions options;
    options.args = {"A.TXT"};
    options.cwd = scratch.Path();
    ASSERT_TRUE(run.Start(TAVREX_EXE, options));
    ASSERT_TRUE(run.WaitForText("Totaal:500")) << run.ScreenText();
    run.Press(" ");
    ASSERT_TRUE(run.WaitForText("Regel: 24 - 46")) << run.ScreenText();
    // Three notches of the wheel down, one up, as the terminal sends them in
    // either cursor-key mode.
    run.Type("\x1b[B\x1b[B\x1bOB\x1b[B\x1b[B\x1bOB\x1b[A\x1bOA\x1b[A");
    ASSERT_TRUE(run.WaitForText("Regel: 27 - 49")) << run.ScreenText();
    run.Press("/");
    ASSERT_TRUE(run.WaitForText("Zoek: ")) << run.ScreenText();
    run.Press("Esc");
    ASSERT_TRUE(run.WaitForText("Regel: 27 - 49")) << run.ScreenText();
    run.Press(quit);
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_FALSE(run.AltScreen());
  }
}

// ? for the help, which F1 often cannot reach (a terminal keeps it), and
// st's wheel, which sends Ctrl-E and Ctrl-Y.
TEST_F(TavrexKeys, AQuestionMarkShowsTheHelpAndCtrlEAndCtrlYScroll) {
  scratch.Write("A.TXT", test_support::NumberedLines(500));
  Start({"A.TXT"}, "Totaal:500");
  term.Press("?");
  ASSERT_TRUE(term.WaitForText(" Stoppen                Esc")) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("Ook: ?=F1  q=Esc"), std::string::npos) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.ScreenText().find("Commando's") == std::string::npos; }))
      << term.ScreenText();
  term.Type("\x05\x05\x05\x19");
  ASSERT_TRUE(term.WaitForText("Regel: 3 - 25")) << term.ScreenText();
  EXPECT_TRUE(term.RowText(2).starts_with("│Regel 3 ")) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

// xterm's entries name xterm's mouse (XM): the mode is set with the
// alternate screen, before the first frame, and put back before it goes, at the end, on a stop (and
// set again after it) and at a terminating signal. A stop from outside
// (SIGSTOP, then SIGCONT) switches it on again without saving it again, so
// the end puts back the user's state, not the program's. Entries without it
// never get the sequence.
TEST_F(TavrexKeys, TheAlternateScrollModeIsSetAndPutBackOnlyWhereTheTerminalHasIt) {
  scratch.Write("A.TXT", test_support::NumberedLines(100));
  for (const char* name : {"xterm-256color", "xterm", "tmux-256color", "screen", "vt100", "linux"}) {
    const bool has = std::string(name).starts_with("xterm");
    for (const std::string end : {"Esc", "TSTP", "TERM", "STOP"}) {
      SCOPED_TRACE(std::string(name) + " " + end);
      e2e::PtyTerminal run(25, 80);
      e2e::RunOptions options;
      options.args = {"A.TXT"};
      options.cwd = scratch.Path();
      options.term = name;
      ASSERT_TRUE(run.Start(TAVREX_EXE, options));
      ASSERT_TRUE(run.WaitForText("Totaal:100")) << run.ScreenText();
      if (has) {
        const std::size_t on = run.Output().find(kWheelOn);
        EXPECT_LT(run.Output().find("\x1b[?1049h"), on);
        EXPECT_LT(on, run.Output().find("\x1b[2J"));  // before the first frame
      }
      run.ClearOutput();
      if (end == "Esc") run.Press("Esc");
      if (end == "TERM") run.Signal(SIGTERM);
      if (end == "TSTP") {
        // Without a shell's job control nothing stops it: it gives the
        // terminal back and takes it again at once.
        run.Signal(SIGTSTP);
        run.Settle(200);
        run.Press("Esc");
      }
      if (end == "STOP") {
        run.Signal(SIGSTOP);
        run.Settle(100);
        run.Signal(SIGCONT);
        run.Settle(200);
        run.Press("Esc");
      }
      ASSERT_TRUE(run.WaitForExit());
      const std::string& out = run.Output();
      const std::size_t back = out.find(kWheelBack);
      if (!has) {
        EXPECT_EQ(out.find("1007"), std::string::npos) << out;
        continue;
      }
      ASSERT_NE(back, std::string::npos);
      EXPECT_LT(back, out.find("\x1b[?1049l"));
      if (end == "TSTP") {
        const std::size_t again = out.find(kWheelOn, back);
        ASSERT_NE(again, std::string::npos);
        EXPECT_NE(out.find(kWheelBack, again), std::string::npos);  // and at the end
      }
      if (end == "STOP") {
        EXPECT_EQ(out.find("\x1b[?1007s"), std::string::npos) << "saved again after the continue";
        EXPECT_LT(out.find("\x1b[?1007h"), back) << "switched on again after the continue";
      }
    }
  }
}
TEST_F(TavrexKeys, AltAndModifiedKeysDoNothingInTheViewer) {
  scratch.Write("A.TXT", test_support::NumberedLines(500));
  Start({"A.TXT"}, "Totaal:");
  term.Press("Down");
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 24")) << term.ScreenText();
  const std::string before = term.ScreenText();
  for (const char* key : {"A-x", "C-Up", "C-Down", "A-Up", "A-Left", "S-F1", "C-F1", "A-F1", "S-F3", "C-F3"}) {
    term.Press(key);
    term.Settle(40);
    ASSERT_FALSE(term.Exited()) << key;
    EXPECT_EQ(term.ScreenText(), before) << key;
  }
  // The plain keys still work, and Esc still ends it.
  term.Press("Up");
  ASSERT_TRUE(term.WaitForText("Regel: 1 - 23")) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

TEST_F(TavrexKeys, AltXAtTheStartUpPromptKeepsThePrompt) {
  scratch.Write("A.TXT", test_support::NumberedLines(30));
  Start({}, "Bestand: ");
  term.Type("A.T");
  term.Press("A-x");
  term.Settle(60);
  ASSERT_FALSE(term.Exited());
  EXPECT_NE(term.ScreenText().find("Bestand: A.T"), std::string::npos) << term.ScreenText();
  term.Type("XT");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("Totaal:30")) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

}  // namespace
