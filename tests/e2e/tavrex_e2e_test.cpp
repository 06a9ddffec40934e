// tavrex end to end: the real executable in a pseudo-terminal behind a
// terminal emulator. What the user sees on the first screen, the usage text,
// the ways out (Esc, Ctrl-C, terminating signals, kill -9, fatal errors) with
// the terminal given back and nothing left behind, where the nameless backing
// file lies, viewers side by side, and following the terminal's size.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

namespace fs = std::filesystem;

using test_support::NumberedLines;

// The status row as the user reads it (UTF-8), from its fields at their columns.
std::string StatusRow(const std::string& name, const std::string& lines, const std::string& col,
                      const std::string& total, const std::string& bytes) {
  // Index i of row is screen column i + 2.
  std::string row = " " + name;
  row.resize(15, ' ');
  row += lines;
  row.resize(37, ' ');
  row += col;
  row.resize(47, ' ');
  row += total;
  row.resize(61, ' ');
  row += bytes;
  row.resize(78, ' ');
  return "╘" + row + "╛";
}

// The viewer's descriptors that are nameless files in directory (shown by
// /proc as "directory" + "#inode (deleted)" or the unique name, deleted).
int StoreFilesIn(pid_t pid, const std::string& directory) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (!error && target.rfind(directory, 0) == 0 && target.find(" (deleted)") != std::string::npos) ++count;
  }
  return count;
}

class Tavrex : public ::testing::Test {
 protected:

  // Starts tavrex in dir with args and waits for the status line of a loaded file.
  void StartViewer(std::vector<std::string> args, const std::string& waitFor = "Totaal:") {
    e2e::RunOptions options;
    options.args = std::move(args);
    options.cwd = dir;
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    ASSERT_TRUE(term.WaitForText(waitFor)) << term.ScreenText();
  }

  // The files left in dir besides the ones the test wrote.
  std::vector<std::string> FilesLeft(const std::vector<std::string>& written) {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (std::find(written.begin(), written.end(), name) == written.end() && !entry.is_directory())
        left.push_back(name);
    }
    return left;
  }

  void ExpectTerminalGivenBack() {
    EXPECT_FALSE(term.AltScreen());
    EXPECT_TRUE(term.CursorVisible());
    EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
    EXPECT_EQ(term.Modes().c_iflag, term.ModesBefore().c_iflag);
    EXPECT_EQ(term.Modes().c_oflag, term.ModesBefore().c_oflag);
  }

  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  e2e::PtyTerminal term{25, 80};
};

TEST_F(Tavrex, AQuestionMarkOrHelpOptionPrintsTheUsageText) {
  for (const char* arg : {"A?B", "--help"}) {
    e2e::PtyTerminal usage(70, 80);  // room for all of --help
    e2e::RunOptions options;
    options.args = {arg};
    ASSERT_TRUE(usage.Start(TAVREX_EXE, options));
    ASSERT_TRUE(usage.WaitForExit());
    EXPECT_EQ(usage.ExitCode(), 0);
    EXPECT_FALSE(usage.AltScreen());
    EXPECT_EQ(usage.RowText(1).substr(0, 23), "TAVREX  [QEL-Varnimode]");
    EXPECT_EQ(usage.RowText(2).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(usage.RowText(3).substr(0, 28), "Gebruik: TAVREX Bestandsnaam");
    // --help goes on with the whole command line and the keys for Linux hands.
    const bool help = std::string(arg) == "--help";
    for (const char* part : {"--utf8", "--html", "--version", "-c, --tekenset", "TIJDELIJK", "- leest de standaardinvoer",
                             "q of Q stopt", "spatiebalk", "muiswiel", "--window"}) {
      EXPECT_EQ(usage.ScreenText().find(part) != std::string::npos, help) << arg << ": " << part;
    }
  }
}

TEST_F(Tavrex, TheFirstScreenOfA500LineFile) {
  std::string text = std::string(48, 'y') + "ab\r\n";  // 500 lines, 2048 bytes
  for (int i = 2; i <= 500; ++i) text += "ab\r\n";
  scratch.Write("LEESMIJ.TXT", text);
  StartViewer({"LEESMIJ.TXT"});
  term.Settle(30);
  EXPECT_TRUE(term.AltScreen());
  EXPECT_EQ(term.RowText(1), "╒═══ [F1-Help]     TAVREX voor QEL-Varnimode tekstbestanden     [Esc-Einde] ═══╕");
  EXPECT_EQ(term.RowText(2), "│" + std::string(48, 'y') + "ab" + std::string(28, ' ') + "│");
  EXPECT_EQ(term.RowText(24), "│ab" + std::string(76, ' ') + "│");
  EXPECT_EQ(term.RowText(25),
            StatusRow("LEESMIJ.TXT", "Regel: 1 - 23", "Kol: 1", "Totaal:500", "Bytes: 2048"));
  // Yellow on cyan text, bright white on blue status line, light red on blue frame.
  EXPECT_EQ(term.Cell(3, 2).fg, 11);
  EXPECT_EQ(term.Cell(3, 2).bg, 6);
  EXPECT_EQ(term.Cell(25, 10).fg, 15);
  EXPECT_EQ(term.Cell(25, 10).bg, 4);
  EXPECT_EQ(term.Cell(10, 1).fg, 9);
  EXPECT_EQ(term.Cell(10, 1).bg, 4);
  EXPECT_FALSE(term.CursorVisible());
}

TEST_F(Tavrex, EscAndCtrlCGiveTheTerminalBackWithCode0AndTheStoreGone) {
  scratch.Write("A.TXT", NumberedLines(500));
  for (const char* key : {"Esc", "C-c"}) {
    e2e::PtyTerminal run(25, 80);
    run.Preload("vorige inhoud\r\n$ ");
    e2e::RunOptions options;
    options.args = {"A.TXT"};
    options.cwd = dir;
    ASSERT_TRUE(run.Start(TAVREX_EXE, options));
    ASSERT_TRUE(run.WaitForText("Totaal:500")) << run.ScreenText();
    run.Press("PgDn");
    run.Press(key);
    ASSERT_TRUE(run.WaitForExit()) << key;
    EXPECT_EQ(run.ExitCode(), 0) << key;
    EXPECT_FALSE(run.AltScreen()) << key;
    EXPECT_EQ(run.RowText(1).substr(0, 13), "vorige inhoud") << key;
    EXPECT_TRUE(run.CursorVisible()) << key;
    EXPECT_EQ(run.Modes().c_lflag, run.ModesBefore().c_lflag) << key;
    EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{}) << key;
  }
}

// Every signal whose default ends a process gives the terminal back, those
// of job control's and a user's (SIGUSR1, SIGALRM, SIGPIPE, real-time ones)
// as much as SIGTERM; kill -9 cannot, but leaves no file either.
TEST_F(Tavrex, TerminatingSignalsAndKillNineLeaveNothingBehind) {
  scratch.Write("A.TXT", NumberedLines(500));
  // SIGQUIT ends with a core: none is written into the test's directory.
  rlimit before{};
  getrlimit(RLIMIT_CORE, &before);
  rlimit noCore = before;
  noCore.rlim_cur = 0;
  setrlimit(RLIMIT_CORE, &noCore);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                  SIGXCPU, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX, SIGKILL}) {
    e2e::PtyTerminal run(25, 80);
    e2e::RunOptions options;
    options.args = {"A.TXT", dir + "/"};
    options.env = {"TAVREX_RAM_BYTES=65536"};  // pages on disk
    options.cwd = dir;
    ASSERT_TRUE(run.Start(TAVREX_EXE, options));
    ASSERT_TRUE(run.WaitForText("Totaal:500")) << run.ScreenText();
    run.Signal(sig);
    ASSERT_TRUE(run.WaitForExit()) << sig;
    EXPECT_EQ(run.TermSignal(), sig);
    if (sig != SIGKILL) {
      EXPECT_FALSE(run.AltScreen()) << sig;
      EXPECT_EQ(run.Modes().c_lflag, run.ModesBefore().c_lflag) << sig;
    }
    EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{}) << sig;
  }
  setrlimit(RLIMIT_CORE, &before);
}

// Without an alternate screen (vt100, the linux console) the viewer's last
// picture stays, but the cursor goes back where it stood before the viewer,
// at the end as after a terminating signal.
TEST_F(Tavrex, WithoutAnAlternateScreenTheCursorGoesBackWhereItWas) {
  scratch.Write("A.TXT", NumberedLines(100));
  for (const char* name : {"vt100", "linux"}) {
    for (const bool bySignal : {false, true}) {
      SCOPED_TRACE(std::string(name) + (bySignal ? " SIGTERM" : " Esc"));
      e2e::PtyTerminal run(25, 80);
      run.Preload("vorige inhoud\r\n$ ");
      e2e::RunOptions options;
      options.args = {"A.TXT"};
      options.cwd = dir;
      options.term = name;
      ASSERT_TRUE(run.Start(TAVREX_EXE, options));
      ASSERT_TRUE(run.WaitForText("Totaal:100")) << run.ScreenText();
      run.Press("PgDn");
      ASSERT_TRUE(run.WaitForText("Regel: 24 - 46")) << run.ScreenText();
      if (bySignal) {
        run.Signal(SIGTERM);
      } else {
        run.Press("Esc");
      }
      ASSERT_TRUE(run.WaitForExit());
      EXPECT_EQ(run.CursorRow(), 2);
      EXPECT_EQ(run.CursorColumn(), 3);
      EXPECT_TRUE(run.CursorVisible());
    }
  }
}

// The store's file is open in the viewer, without a name, in the directory
// of argument 2; nothing shows there.
TEST_F(Tavrex, TheStoreLiesNamelessInTheDirectoryOfArgumentTwo) {
  scratch.Write("A.TXT", NumberedLines(50));
  fs::create_directory(dir + "/opslag");
  StartViewer({"A.TXT", dir + "/opslag/elders"});
  EXPECT_EQ(StoreFilesIn(term.Pid(), dir + "/opslag/"), 1);
  EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{});
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
  EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{});
}

// Files anyone prepared under the old name of the store, or any name, stay as they were.
TEST_F(Tavrex, NothingPreparedInTheStoreDirectoryIsOpened) {
  scratch.Write("A.TXT", NumberedLines(3000));
  const std::string secret = scratch.Write("geheim", "van een ander", 0600);
  ASSERT_EQ(link(secret.c_str(), (dir + "/TAVREX.TMP").c_str()), 0);
  scratch.Write("open.tmp", "voor iedereen", 0666);
  ASSERT_EQ(symlink(secret.c_str(), (dir + "/link.tmp").c_str()), 0);
  ASSERT_EQ(mkfifo((dir + "/fifo.tmp").c_str(), 0666), 0);
  const std::vector<std::string> prepared = {"A.TXT", "geheim", "TAVREX.TMP", "open.tmp", "link.tmp", "fifo.tmp"};
  e2e::RunOptions options;
  options.args = {"A.TXT", dir + "/"};
  options.cwd = dir;
  options.env = {"TAVREX_RAM_BYTES=65536"};  // pages on disk
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  ASSERT_TRUE(term.WaitForText("Totaal:3000")) << term.ScreenText();
  term.Press("End");
  ASSERT_TRUE(term.WaitForText("Regel: 2978 - 3000"));
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(FilesLeft(prepared), std::vector<std::string>{});
  EXPECT_EQ(scratch.Read("geheim"), "van een ander");
  EXPECT_EQ(scratch.Read("open.tmp"), "voor iedereen");
}

// Two viewers in one directory, and a viewer in a directory it cannot write:
// each has its own store elsewhere (or beside the other's), all work.
TEST_F(Tavrex, ViewersSideBySideAndInAReadOnlyDirectory) {
  scratch.Write("A.TXT", NumberedLines(100));
  StartViewer({"A.TXT"});
  e2e::PtyTerminal second(25, 80);
  e2e::RunOptions options;
  options.args = {"A.TXT", dir + "/"};
  options.cwd = dir;
  ASSERT_TRUE(second.Start(TAVREX_EXE, options));
  ASSERT_TRUE(second.WaitForText("Totaal:100")) << second.ScreenText();
  const std::string readOnly = scratch.MakeDir("alleen-lezen");
  scratch.Write("alleen-lezen/B.TXT", NumberedLines(40));
  chmod(readOnly.c_str(), 0555);
  e2e::PtyTerminal third(25, 80);
  options.args = {"B.TXT"};
  options.cwd = readOnly;
  ASSERT_TRUE(third.Start(TAVREX_EXE, options));
  ASSERT_TRUE(third.WaitForText("Totaal:40")) << third.ScreenText();
  for (e2e::PtyTerminal* t : {&term, &second}) {
    t->Press("End");
    ASSERT_TRUE(t->WaitForText("Regel: 78 - 100")) << t->ScreenText();
    EXPECT_EQ(t->RowText(24), "│Regel 100" + std::string(69, ' ') + "│");
  }
  for (e2e::PtyTerminal* t : {&term, &second, &third}) {
    t->Press("Esc");
    ASSERT_TRUE(t->WaitForExit());
    EXPECT_EQ(t->ExitCode(), 0);
  }
  chmod(readOnly.c_str(), 0755);
  EXPECT_EQ(FilesLeft({"A.TXT", "B.TXT"}), std::vector<std::string>{});
}

TEST_F(Tavrex, ControlBytesAndEscapeSequencesShowAsGlyphs) {
  scratch.Write("BIN.TXT", std::string("A\x1b[2J\x1b[31mB\x00" "C\x07\x0c\xff\x82\r\nnog\r\n", 25));
  StartViewer({"BIN.TXT"});
  term.Settle(30);
  EXPECT_EQ(term.RowText(2), "│A←[2J←[31mB C•♀ é" + std::string(61, ' ') + "│");
  EXPECT_EQ(term.RowText(3), "│nog" + std::string(75, ' ') + "│");
  EXPECT_EQ(term.Cell(2, 3).bg, 6);  // no colour change from the file
  EXPECT_EQ(term.RowText(1).substr(0, 3), "╒");
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

TEST_F(Tavrex, LineDownScrollsTheTerminalInsteadOfRepainting) {
  scratch.Write("A.TXT", NumberedLines(500));
  StartViewer({"A.TXT"});
  term.Settle(30);
  term.ClearOutput();
  term.Press("Down");
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 24"));
  term.Settle(30);
  EXPECT_EQ(term.RowText(2), "│Regel 2" + std::string(71, ' ') + "│");
  EXPECT_EQ(term.RowText(24), "│Regel 24" + std::string(70, ' ') + "│");
  // A repaint of the 23 text rows alone would take well over 1800 bytes.
  EXPECT_LT(term.Output().size(), 300u) << term.Output().size();
}

TEST_F(Tavrex, WithoutAFileThePromptAsksAndEscEndsWithCode0) {
  StartViewer({}, "Bestand: ");
  term.Type("GEEN.TXT");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("Bestand niet gevonden. Druk een toets in...")) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("Bestand: GEEN.TXT")) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
  ExpectTerminalGivenBack();
  EXPECT_EQ(FilesLeft({}), std::vector<std::string>{});
}

struct FatalCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class TavrexFatal : public Tavrex, public ::testing::WithParamInterface<FatalCase> {};

// Each fatal error: its text on the bottom row, a key, the terminal given
// back with the text on standard error, exit code 1, nothing left behind.
TEST_P(TavrexFatal, ShowsItsTextThenEndsWithCode1) {
  scratch.Write("A.TXT", NumberedLines(40000));
  fs::create_directory(dir + "/map");
  const FatalCase& c = GetParam();
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  if (std::string(c.name) == "StoreCannotGrow") {
    rlimit small = before;
    small.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  e2e::RunOptions options;
  options.args = c.args;
  options.cwd = dir;
  options.env = {"TAVREX_RAM_BYTES=65536"};
  const bool started = term.Start(TAVREX_EXE, options);
  setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_TRUE(started);
  const std::string shown = std::string(c.message) + ". Maak Write Protect ongedaan!";
  ASSERT_TRUE(term.WaitFor([&](const e2e::PtyTerminal& t) {
    return t.RowText(25).find(shown) != std::string::npos;
  })) << term.ScreenText();
  EXPECT_EQ(term.RowText(25).substr(0, 3 + shown.size() + 4), "╘" + shown + "    ");
  term.Press("x");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 1);
  ExpectTerminalGivenBack();
  EXPECT_NE(term.ScreenText().find(c.message), std::string::npos) << term.ScreenText();
  EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{});
}

const FatalCase kFatalCases[] = {
    {"Directory", {"map"}, "FOUT tijdens openen van bestand"},
    // Write-only even for root: found by the lookup, refused by the open.
    {"Unreadable", {"/proc/sys/vm/drop_caches"}, "FOUT tijdens openen van bestand"},
    {"StoreDirectoryMissing", {"A.TXT", "nergens/"}, "Disk Write Protected"},
    {"StoreDirectoryNotWritable", {"A.TXT", "/proc/"}, "Disk Write Protected"},  // even for root
    {"StoreCannotGrow", {"A.TXT"}, "FOUT tijdens schrijven tussenbestand"},
};
INSTANTIATE_TEST_SUITE_P(Errors, TavrexFatal, ::testing::ValuesIn(kFatalCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Tavrex, ATerminalTooSmallIsAScreenFailureWithNothingDrawn) {
  for (auto [rows, columns] : {std::pair{23, 80}, std::pair{25, 79}}) {
    e2e::PtyTerminal small(rows, columns);
    small.Preload("vorige inhoud");
    scratch.Write("A.TXT", "a\r\n");
    e2e::RunOptions options;
    options.args = {"A.TXT"};
    options.cwd = dir;
    ASSERT_TRUE(small.Start(TAVREX_EXE, options));
    ASSERT_TRUE(small.WaitForExit());
    EXPECT_EQ(small.ExitCode(), 1);
    EXPECT_FALSE(small.AltScreen());
    EXPECT_EQ(small.RowText(1).substr(0, 13), "vorige inhoud");
    EXPECT_NE(small.ScreenText().find("FOUT tijdens schermafhandeling"), std::string::npos)
        << small.ScreenText();
    EXPECT_EQ(small.Modes().c_lflag, small.ModesBefore().c_lflag);
  }
  EXPECT_EQ(FilesLeft({"A.TXT"}), std::vector<std::string>{});
}

// The viewer follows the terminal: more rows, fewer than it needs (a notice
// alone, no exit), and back, where it was.
TEST_F(Tavrex, AResizeIsFollowedAndTooSmallIsANoticeUntilItGrows) {
  scratch.Write("A.TXT", NumberedLines(100));
  StartViewer({"A.TXT"});
  term.Press("Down");
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 24"));
  term.Resize(30, 100);
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 29")) << term.ScreenText();
  EXPECT_EQ(term.RowText(29), "│Regel 29" + std::string(70, ' ') + "│" + std::string(20, ' '));
  EXPECT_EQ(term.RowText(30).substr(0, 3), "╘");
  term.Resize(20, 70);
  ASSERT_TRUE(term.WaitForText("Venster te klein: minstens 80 x 24 nodig")) << term.ScreenText();
  EXPECT_EQ(term.RowText(2), std::string(70, ' '));
  term.Press("PgDn");  // nothing to act on while it cannot be seen
  term.Settle(200);
  term.Resize(24, 80);
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 23")) << term.ScreenText();
  EXPECT_EQ(term.RowText(2), "│Regel 2" + std::string(71, ' ') + "│");
  EXPECT_EQ(term.RowText(24).substr(0, 3), "╘");
  EXPECT_FALSE(term.Exited());
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

}  // namespace
