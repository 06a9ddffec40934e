// Names with a "?", which a Linux file may have and no DOS file had: a name
// tavrex finds is that file (viewed, and written out by --utf8 and --html,
// with or without -c); the usage text stands only for a name no file has,
// and never with --utf8, --html or -c; the menu lists such an article and
// opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

using test_support::RunProcess;

constexpr const char* kName = "Wat is dit?.txt";
constexpr const char* kUsage = "TAVREX  [QEL-Varnimode]\n\nGebruik: TAVREX Bestandsnaam\n\n";

class QuestionMarkNames : public ::testing::Test {
 protected:
  QuestionMarkNames() { disk.Write(kName, "Hallo daar\r\n"); }
  test_support::ScratchDir disk;
};

TEST_F(QuestionMarkNames, TavrexTakesAFileItFindsAndTheUsageOnlyForANameNoFileHas) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // the whole of it, or for --html a part
    std::string err;
  } cases[] = {
      {{"--utf8", kName}, 0, "Hallo daar\n", ""},
      {{"--html", kName}, 0, "<pre>\nHallo daar\n</pre>", ""},
      {{"-c", "latin1", "--utf8", kName}, 0, "Hallo daar\n", ""},
      {{"--utf8", "wat is dit?.TXT"}, 0, "Hallo daar\n", ""},  // found as the viewer finds names
      {{"--utf8", "Zo?.txt"}, 1, "", "tavrex: Bestand niet gevonden: Zo?.txt\n"},
      {{"--html", "?"}, 1, "", "tavrex: Bestand niet gevonden: ?\n"},
      {{"-c", "latin1", "Zo?.txt"}, 1, "", "FOUT tijdens schermafhandeling\n"},  // a file to view, not a question
      {{"Zo?.txt"}, 0, kUsage, ""},
      {{"?"}, 0, kUsage, ""},
      {{"/?"}, 0, kUsage, ""},
      {{"--", "Zo?.txt"}, 0, kUsage, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv = {TAVREX_EXE};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const auto result = RunProcess(argv, disk.Path());
    const std::string shown = c.args.front() + " " + c.args.back();
    EXPECT_EQ(result.exitCode, c.exitCode) << shown << "\n" << result.err;
    if (c.args.front() == "--html" && c.exitCode == 0) {
      EXPECT_NE(result.out.find(c.out), std::string::npos) << shown;
    } else {
      EXPECT_EQ(result.out, c.out) << shown;
    }
    if (c.err.empty()) {
      EXPECT_EQ(result.err, "") << shown;
    } else {
      EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << shown;
    }
  }
}

TEST_F(QuestionMarkNames, TheViewerShowsIt) {
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  options.cwd = disk.Path();
  options.args = {kName};
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  ASSERT_TRUE(term.WaitForText("Totaal:1", 3000)) << term.ScreenText();
  EXPECT_NE(term.RowText(2).find("Hallo daar"), std::string::npos) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
}

TEST_F(QuestionMarkNames, TheMenuListsAndOpensIt) {
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  options.cwd = disk.Path();
  options.env = {"PATH=/usr/bin:/bin"};  // the tavrex beside the menu
  ASSERT_TRUE(term.Start(QEL_MENU_EXE, options));
  ASSERT_TRUE(term.WaitForText("Hallo daar", 3000)) << term.ScreenText();
  ASSERT_TRUE(term.WaitForText(kName, 1000)) << term.ScreenText();
  term.Press("1");
  ASSERT_TRUE(term.WaitForText("Totaal:1", 3000)) << term.ScreenText();
  EXPECT_TRUE(term.AltScreen());
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", 3000)) << term.ScreenText();
  EXPECT_EQ(term.ScreenText().find("met ?"), std::string::npos) << term.ScreenText();
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
}

}  // namespace
