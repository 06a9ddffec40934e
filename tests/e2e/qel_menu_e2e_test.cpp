// qel-menu end to end: started by hand it opens an article in the tavrex
// beside it; it follows a resize, with a notice while the terminal is too
// small; an index entry whose file is missing stays, marked; SIGTERM or
// SIGHUP to qel while the menu runs ends it as q does; and on a terminal it
// cannot use (or none) it says what failed, in Dutch, with exit code 1.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "rig/pty_terminal.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeysLine = "Esc of q: stoppen";

// A PATH without the build folder: what qel-menu needs it finds beside itself.
e2e::RunOptions ByHand(const std::string& cwd, std::vector<std::string> args = {}) {
  e2e::RunOptions options;
  options.cwd = cwd;
  options.args = std::move(args);
  options.env = {"PATH=/usr/bin:/bin"};
  options.unset = {"NO_COLOR"};
  return options;
}

void ExpectBlankWithTheCursorAtTheTop(const e2e::PtyTerminal& term) {
  for (int row = 1; row <= term.Rows(); ++row) EXPECT_EQ(term.RowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(term.CursorRow(), 1);
  EXPECT_EQ(term.CursorColumn(), 1);
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

TEST(QelMenuE2e, StartedByHandItOpensAnArticleInTheTavrexBesideIt) {
  e2e::PtyTerminal term(25, 80);
  ASSERT_TRUE(term.Start(QEL_MENU_EXE, ByHand("/", {SAMPLE_DISK})));
  ASSERT_TRUE(term.WaitForText(kKeysLine, 3000)) << term.ScreenText();
  term.Press("3");
  ASSERT_TRUE(term.WaitForText("Totaal:", 3000)) << term.ScreenText();
  EXPECT_TRUE(term.AltScreen());
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText(kKeysLine, 3000)) << term.ScreenText();
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
  ExpectBlankWithTheCursorAtTheTop(term);
}

TEST(QelMenuE2e, FollowsAResizeAndMarksAnArticleThatIsMissing) {
  test_support::ScratchDir disk;
  disk.Write("MENU.IDX", "* Een diskette met een gat\r\nKLOK.TXT  De klok\r\nWEG.TXT  Het verdwenen artikel\r\n");
  disk.Write("KLOK.TXT", "EEN KLOK\r\n");
  e2e::PtyTerminal term(25, 80);
  ASSERT_TRUE(term.Start(QEL_MENU_EXE, ByHand(disk.Path())));
  ASSERT_TRUE(term.WaitForText("Het verdwenen artikel (ontbreekt)", 3000)) << term.ScreenText();
  term.Press("2");
  ASSERT_TRUE(term.WaitForText("WEG.TXT staat niet op deze diskette", 2000)) << term.ScreenText();

  term.Resize(40, 80);
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.RowText(39).find(kKeysLine) != std::string::npos; },
                           2000))
      << term.ScreenText();
  EXPECT_EQ(term.Cell(40, 1).glyph, "╘");
  EXPECT_EQ(term.Cell(40, 80).glyph, "╛");
  EXPECT_NE(term.RowText(1).find(" Een diskette met een gat "), std::string::npos);
  term.Resize(20, 80);
  ASSERT_TRUE(term.WaitForText("Venster te klein: minstens 80 x 24 nodig", 2000)) << term.ScreenText();
  term.Resize(24, 80);
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.RowText(23).find(kKeysLine) != std::string::npos; },
                           2000))
      << term.ScreenText();
  EXPECT_NE(term.RowText(6).find("Het verdwenen artikel (ontbreekt)"), std::string::npos);
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
}

// A disk without MENU.IDX: every file whose bytes read as text is an
// article, whatever its name; a program and a binary file are not.
TEST(QelMenuE2e, WithoutAnIndexEveryFileThatReadsAsTextIsListed) {
  // In the menu's order: by name, as code page 437's upper case sorts them.
  const std::vector<std::string> texts = {"DESC.SDI",    "FILES.LST",   "FILE_ID.DIZ", "HANDBOEK.MAN", "HANDLEID.DOC",
                                          "INFO.NFO",    "LEESMIJ",     "LEESMIJ.1ST", "LIESMICH",     "ORDER.FRM",
                                          "PROGRAM.INF", "READ.ME",     "README",      "VERSIE.TXT",   "WHATS.NEW"};
  test_support::ScratchDir disk;
  for (const std::string& name : texts) disk.Write(name, "Over " + name + "\r\n\r\nDe tekst.\r\n");
  disk.Write("SPEL.EXE", std::string("MZ\x90\0\x03\0\0\0\x04\0", 10) + std::string(600, '\xCC'));
  std::string picture = "\x0A\x05\x01\x08";  // a PCX picture's header, then its packed dots
  for (int i = 0; i < 2000; ++i) picture.push_back(static_cast<char>(i * 7 % 256));
  disk.Write("PLAATJE.PCX", picture);
  e2e::PtyTerminal term(25, 80);
  ASSERT_TRUE(term.Start(QEL_MENU_EXE, ByHand(disk.Path())));
  ASSERT_TRUE(term.WaitForText(kKeysLine, 3000)) << term.ScreenText();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string row = term.RowText(5 + static_cast<int>(i));
    EXPECT_NE(row.find(std::to_string(i + 1) + ". Over " + texts[i] + " "), std::string::npos) << row;
    EXPECT_GT(row.rfind(" " + texts[i] + " "), row.find("Over ")) << "its name at the right too: " << row;
  }
  for (const char* left : {"SPEL.EXE", "PLAATJE.PCX"}) EXPECT_EQ(term.ScreenText().find(left), std::string::npos) << left;
  term.Press("End");  // the last, WHATS.NEW
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("Totaal:3", 3000)) << term.ScreenText();
  EXPECT_NE(term.RowText(2).find("Over WHATS.NEW"), std::string::npos) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText(kKeysLine, 3000)) << term.ScreenText();
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
}

// A signal to qel while its menu runs: the screen as after q, nothing left of
// the private folder, qel ended by the signal.
TEST(QelMenuE2e, SigtermOrSighupToQelEndsTheMenuAsQDoes) {
  struct Case {
    const char* what;
    int signal;
    bool inTavrex;
  };
  for (const Case c : {Case{"SIGTERM", SIGTERM, false}, Case{"SIGHUP", SIGHUP, false},
                       Case{"SIGTERM while tavrex shows an article", SIGTERM, true}}) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDir scratch;
    const std::string tmp = scratch.MakeDir("tmp");
    scratch.MakeDir("disk");
    scratch.Write("disk/KLOK.TXT", "EEN DIGITAAL/ANALOGE KLOK\r\n");
    e2e::PtyTerminal term(25, 80);
    e2e::RunOptions options;
    options.args = {scratch.File("disk")};
    options.env = {"TMPDIR=" + tmp};
    ASSERT_TRUE(term.Start(QEL_EXE, options));
    ASSERT_TRUE(term.WaitForText(kKeysLine, 3000)) << term.ScreenText();
    if (c.inTavrex) {
      term.Press("1");
      ASSERT_TRUE(term.WaitForText("Totaal:", 3000)) << term.ScreenText();
    }
    term.Signal(c.signal);
    ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
    EXPECT_EQ(term.TermSignal(), c.signal);
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_FALSE(term.AltScreen());
    ExpectBlankWithTheCursorAtTheTop(term);
  }
}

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
  // No terminal at all: standard output is a pipe.
  const auto result = test_support::RunProcess({QEL_MENU_EXE, SAMPLE_DISK});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "qel-menu: standaardinvoer en -uitvoer moeten een terminal zijn\n");
}

}  // namespace
