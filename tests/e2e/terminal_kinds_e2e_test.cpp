// What a kind of terminal asks of the programs, end to end: the columns of
// a wide terminal beyond the screen keep its own colours through every
// scroll; a terminal whose size is not yet set is waited for; a terminal
// without a scrolling region scrolls by deleting and inserting lines; Alt
// sends Esc in xterm's family; a terminal that declares 24-bit colour gets
// the VGA's colours exactly.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

struct TerminalKinds : ::testing::Test {
  // Starts tavrex on A.TXT (500 lines) and waits for its first screen.
  void StartViewer(e2e::PtyTerminal& term, const std::string& termName = "xterm-256color",
                   std::vector<std::string> env = {}, std::vector<std::string> args = {"A.TXT"}) {
    scratch.Write("A.TXT", test_support::NumberedLines(500));
    e2e::RunOptions options;
    options.args = std::move(args);
    options.cwd = scratch.Path();
    options.term = termName;
    options.env = std::move(env);
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES", "COLORTERM"};
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    ASSERT_TRUE(term.WaitForText("Totaal:500")) << term.ScreenText();
  }

  test_support::ScratchDir scratch;
};

// Every cell of the columns past the screen's 80, on every row, in the terminal's default colours.
::testing::AssertionResult MarginsInDefaultColours(const e2e::PtyTerminal& term) {
  for (int row = 1; row <= term.Rows(); ++row) {
    for (int column = 81; column <= term.Columns(); ++column) {
      const e2e::CellView cell = term.Cell(row, column);
      if (cell.bg != -1 || cell.glyph != " ") {
        return ::testing::AssertionFailure() << "row " << row << " column " << column << " has background "
                                             << cell.bg << " and " << cell.glyph;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(TerminalKinds, TheColumnsPastTheScreenKeepTheDefaultColoursThroughEveryScroll) {
  // xterm-256color erases in the pen's colour (bce), as the emulator does.
  e2e::PtyTerminal term(30, 100);
  StartViewer(term);
  EXPECT_TRUE(MarginsInDefaultColours(term));
  const struct {
    const char* key;
    const char* lines;
  } steps[] = {{"Down", "Regel: 2 - 29"}, {"Down", "Regel: 3 - 30"}, {"Up", "Regel: 2 - 29"},
               {"PgDn", "Regel: 30 - 57"}, {"Down", "Regel: 31 - 58"}, {"PgUp", "Regel: 3 - 30"}};
  for (const auto& step : steps) {
    term.Press(step.key);
    ASSERT_TRUE(term.WaitForText(step.lines)) << step.key << "\n" << term.ScreenText();
    term.Settle(30);
    EXPECT_TRUE(MarginsInDefaultColours(term)) << "after " << step.key << " to " << step.lines;
  }
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
}

// A terminal that claims to have grown and has not (konsole: the rows
// asked for are reported, the window keeps its height and hides the top
// row) is too small for qel and for the intro; one that grows gets the intro.
TEST_F(TerminalKinds, ATerminalWhosePictureDidNotGrowIsTooSmall) {
  for (const bool claims : {true, false}) {
    SCOPED_TRACE(claims ? "claims" : "grows");
    e2e::PtyTerminal term(24, 80);
    term.SetCellPixels(8, 17);
    term.AllowResizeRequests(true);
    term.ClaimResizeRequests(claims);
    e2e::RunOptions options;
    options.args = {SAMPLE_DISK};
    options.cwd = scratch.Path();
    options.env = {"TMPDIR=" + scratch.Path()};
    ASSERT_TRUE(term.Start(QEL_EXE, options));
    if (claims) {
      ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
      EXPECT_EQ(term.ExitCode(), 2);
      EXPECT_NE(term.ScreenText().find("het terminalvenster is 80 x 24 tekens groot, de intro heeft 80 x 25 nodig"),
                std::string::npos)
          << term.ScreenText();
    } else {
      ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 5000)) << term.ScreenText();
      term.Signal(SIGTERM);
      ASSERT_TRUE(term.WaitForExit(3000));
    }
  }
  // The intro on its own stops with error 5 where its screen leaves the picture, as on a low terminal.
  namespace fs = std::filesystem;
  fs::copy(SAMPLE_DISK, scratch.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  e2e::PtyTerminal term(24, 80);
  term.SetCellPixels(8, 17);
  term.AllowResizeRequests(true);
  term.ClaimResizeRequests(true);
  e2e::RunOptions options;
  options.cwd = scratch.Path();
  ASSERT_TRUE(term.Start(INTRO_EXE, options));
  ASSERT_TRUE(term.WaitForExit(15000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 1);
  EXPECT_NE(term.ScreenText().find("Error 5 at pgm-ctr: 411"), std::string::npos) << term.ScreenText();
}

// A pseudo-terminal whose size is not set yet (qterminal -e starts the
// program before its window is mapped) is waited for, then used as it is;
// one that never gets a size is never taken for large enough.
TEST_F(TerminalKinds, ASizeNotSetYetIsWaitedForAndNeverTakenForLargeEnough) {
  {
    e2e::PtyTerminal term(30, 100);
    term.UnsetSize();
    scratch.Write("A.TXT", test_support::NumberedLines(500));
    e2e::RunOptions options;
    options.args = {"A.TXT"};
    options.cwd = scratch.Path();
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    term.Settle(300);
    term.Resize(30, 100);
    ASSERT_TRUE(term.WaitForText("Totaal:500")) << term.ScreenText();
    EXPECT_TRUE(term.RowText(30).starts_with("╘ A.TXT         Regel: 1 - 28")) << term.ScreenText();
    term.Press("Esc");
    ASSERT_TRUE(term.WaitForExit());
    EXPECT_EQ(term.ExitCode(), 0);
  }
  for (const char* program : {TAVREX_EXE, QEL_EXE}) {
    SCOPED_TRACE(program);
    e2e::PtyTerminal term(25, 80);
    term.UnsetSize();
    e2e::RunOptions options;
    options.args = {std::string(program) == TAVREX_EXE ? "A.TXT" : SAMPLE_DISK};
    options.cwd = scratch.Path();
    options.env = {"TMPDIR=" + scratch.Path()};
    ASSERT_TRUE(term.Start(program, options));
    ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
    const bool viewer = std::string(program) == TAVREX_EXE;
    EXPECT_EQ(term.ExitCode(), viewer ? 1 : 2);
    EXPECT_NE(term.ScreenText().find(viewer ? "de grootte van de terminal is onbekend" : "is 0 x 0 tekens groot"),
              std::string::npos)
        << term.ScreenText();
  }
}

// ansi (a PC console) has no scrolling region: a line down deletes and
// inserts a line instead of rewriting the text area's 23 rows.
TEST_F(TerminalKinds, WithoutAScrollingRegionALineDownDeletesAndInsertsALine) {
  e2e::PtyTerminal term(25, 80);
  StartViewer(term, "ansi");
  term.Settle(50);
  for (const char* key : {"Down", "Up"}) {
    term.ClearOutput();
    term.Press(key);
    ASSERT_TRUE(term.WaitForText(std::string(key) == "Down" ? "Regel: 2 - 24" : "Regel: 1 - 23")) << term.ScreenText();
    term.Settle(50);
    EXPECT_NE(term.Output().find("\x1b[M"), std::string::npos) << key;
    EXPECT_NE(term.Output().find("\x1b[L"), std::string::npos) << key;
    EXPECT_LT(term.Output().size(), 150u) << key;
    EXPECT_TRUE(term.RowText(2).starts_with(std::string("│Regel ") + (std::string(key) == "Down" ? "2 " : "1 ")))
        << term.ScreenText();
    EXPECT_TRUE(term.RowText(25).starts_with("╘ A.TXT")) << term.ScreenText();
  }
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
}

// Where the terminal declares 24-bit colour, the screen has the VGA's
// colours exactly, as the window draws them (brown, not the terminal's
// yellow); --terminal-colours keeps the terminal's own numbered palette,
// and so does a direct-colour entry told to keep it (its palette is 8
// colours, the bright ones bold).
TEST_F(TerminalKinds, ATrueColourTerminalGetsTheVgaColoursUnlessTheTerminalsAreAsked) {
  struct Case {
    const char* term;
    std::vector<std::string> env;
    std::vector<std::string> args;
    bool vga;
  };
  const Case cases[] = {
      {"xterm-256color", {"COLORTERM=truecolor"}, {"A.TXT"}, true},
      {"xterm-256color", {"COLORTERM=24bit"}, {"A.TXT"}, true},
      {"xterm-direct", {}, {"A.TXT"}, true},
      {"xterm-256color", {"COLORTERM=truecolor"}, {"--terminal-colours", "A.TXT"}, false},
      {"xterm-256color", {"COLORTERM=truecolor", "QEL_TERMINAL_COLOURS=1"}, {"A.TXT"}, false},
      {"xterm-direct", {}, {"--terminal-colours", "A.TXT"}, false},
      {"xterm-256color", {"COLORTERM=rxvt-xpm"}, {"A.TXT"}, false},
      {"vt100", {"COLORTERM=truecolor"}, {"A.TXT"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + (c.env.empty() ? "" : " " + c.env[0]) + " " + c.args[0]);
    e2e::PtyTerminal term(25, 80);
    StartViewer(term, c.term, c.env, c.args);
    term.Settle(50);
    // The text in yellow on cyan, the frame and status line in white on blue.
    const e2e::CellView text = term.Cell(3, 2);
    const e2e::CellView frame = term.Cell(1, 1);
    if (c.vga) {
      EXPECT_EQ(text.fgRgb, 0xFFFF55);
      EXPECT_EQ(text.bgRgb, 0x00AAAA);
      EXPECT_EQ(frame.bgRgb, 0x0000AA);
      EXPECT_FALSE(text.bold);
    } else if (std::string(c.term) == "vt100") {
      EXPECT_EQ(text.fg, -1);
      EXPECT_EQ(text.bgRgb, -1);
    } else {
      const bool direct = std::string(c.term) == "xterm-direct";
      EXPECT_EQ(text.fg, direct ? 3 : 11);
      EXPECT_EQ(text.bold, direct);
      EXPECT_EQ(text.bg, 6);
      EXPECT_EQ(frame.bg, 4);
      EXPECT_EQ(text.fgRgb, -1);
    }
    term.Press("Esc");
    ASSERT_TRUE(term.WaitForExit());
  }
}

constexpr const char* kMetaEscapeOn = "\x1b[?1036s\x1b[?1036h";
constexpr const char* kMetaEscapeBack = "\x1b[?1036r";

// Alt in xterm's family sends Esc and the key only with metaSendsEscape;
// the mode is saved and set before the first frame and put back at the end,
// on the alternate screen (the viewer) and on the normal one (the intro);
// other entries never get it.
TEST_F(TerminalKinds, AltSendsEscapeInXtermsFamilyAndTheModeIsPutBack) {
  namespace fs = std::filesystem;
  fs::copy(SAMPLE_DISK, scratch.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const char* name : {"xterm-256color", "xterm", "mlterm", "tmux-256color", "screen", "vt100", "linux", "ansi",
                           "rxvt-unicode-256color"}) {
    const bool family = std::string(name).starts_with("xterm") || std::string(name) == "mlterm";
    for (const bool intro : {false, true}) {
      SCOPED_TRACE(std::string(name) + (intro ? " intro" : " tavrex"));
      e2e::PtyTerminal term(25, 80);
      if (intro) {
        e2e::RunOptions options;
        options.cwd = scratch.Path();
        options.term = name;
        ASSERT_TRUE(term.Start(INTRO_EXE, options));
        ASSERT_TRUE(term.WaitForText("Hemvar Delta", 3000)) << term.ScreenText();
        term.Press("C-c");
      } else {
        StartViewer(term, name);
        term.Press("A-x");  // Esc and x: Alt-x, which the viewer does not bind
        term.Press("Esc");
      }
      ASSERT_TRUE(term.WaitForExit());
      const std::string& out = term.Output();
      if (!family) {
        EXPECT_EQ(out.find("1036"), std::string::npos);
        continue;
      }
      const std::size_t on = out.find(kMetaEscapeOn);
      ASSERT_NE(on, std::string::npos);
      EXPECT_LT(on, out.find("\x1b[2J"));  // before the first frame
      EXPECT_NE(out.find(kMetaEscapeBack, on), std::string::npos);
      EXPECT_EQ(term.ExitCode(), intro ? -1 : 0);
    }
  }
}

}  // namespace
