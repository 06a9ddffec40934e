// qel-menu on a terminal it cannot use: it says what failed, in Dutch, and
// ends with exit code 1.
#include <gtest/gtest.h>

#include "rig/pty_terminal.hpp"

namespace {

TEST(QelMenuE2e, SaysWhyItCannotUseTheTerminal) {
  const struct {
    const char* what;
    int rows;
    std::string term;
    std::string message;
  } cases[] = {
      {"too small", 20, "xterm-256color", "qel-menu: de terminal heeft 20 regels en 80 kolommen;"},
      {"unknown kind", 25, "geen-bekende-terminal", "qel-menu: het terminaltype \"geen-bekende-terminal\" is onbekend"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e2e::PtyTerminal term(c.rows, 80);
    e2e::RunOptions options;
    options.cwd = SAMPLE_DISK;
    options.term = c.term;
    ASSERT_TRUE(term.Start(QEL_MENU_EXE, options));
    ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
    EXPECT_EQ(term.ExitCode(), 1);
    EXPECT_NE(term.ScreenText().find(c.message), std::string::npos) << term.ScreenText();
  }
}

}  // namespace
