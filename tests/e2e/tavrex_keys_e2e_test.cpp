// Alt and modified keys end to end: the viewer and its start-up prompt get
// the PC's own codes for them (Alt-x is Alt-x, not Esc and "x"; Ctrl-Up is
// Ctrl-Up, not Up), which are in neither key table and so do nothing.
#include <gtest/gtest.h>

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
