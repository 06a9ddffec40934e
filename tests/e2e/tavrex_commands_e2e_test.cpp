// The viewer's commands end to end: build/tavrex in a pseudo-terminal behind a
// terminal emulator, each command typed as a user types it, the screen read
// as the user sees it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/types.h>

#include <csignal>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

namespace fs = std::filesystem;

// True while pid runs (a zombie has ended; an orphan's reaper may be slow to take it).
bool Running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

class TavrexCommands : public ::testing::Test {
 protected:
  TavrexCommands() { scratch.Write("LEESMIJ.TXT", test_support::CommandsFile()); }


  void Start(std::vector<std::string> env = {}) {
    e2e::RunOptions options;
    options.args = {"LEESMIJ.TXT"};
    options.cwd = dir;
    options.env = std::move(env);
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    ASSERT_TRUE(term.WaitForText("Totaal:100")) << term.ScreenText();
  }
  // Waits until the status row (25) begins, after its corner, with text.
  bool StatusReads(const std::string& text) {
    return term.WaitFor([&](const e2e::PtyTerminal& t) { return t.RowText(25).find("╘" + text) == 0; });
  }
  bool RowReads(int row, const std::string& text) {
    return term.WaitFor([&](const e2e::PtyTerminal& t) { return t.RowText(row).find("│" + text) == 0; });
  }
  void EndWithEsc() {
    term.Press("Esc");
    ASSERT_TRUE(term.WaitForExit());
    EXPECT_EQ(term.ExitCode(), 0);
  }

  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  e2e::PtyTerminal term{25, 80};
};

TEST_F(TavrexCommands, F1ShowsTheHelpUntilAKeyWhichIsUsedUp) {
  Start();
  term.Press("F1");
  ASSERT_TRUE(term.WaitForText("Commando's")) << term.ScreenText();
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) {
    return t.RowText(22).find(" Stoppen                Esc") != std::string::npos;
  })) << term.ScreenText();
  EXPECT_NE(term.RowText(4).find(" Omhoog                 Pijl omhoog"), std::string::npos);
  EXPECT_NE(term.RowText(13).find(" Einde bestand          End  of Ctrl-PgDn"), std::string::npos);

  term.Press("Z");  // closes the help; no search prompt follows
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) {
    return t.ScreenText().find("Commando's") == std::string::npos;
  })) << term.ScreenText();
  term.Settle(100);
  EXPECT_TRUE(RowReads(4, "Regel 3 "));
  EXPECT_EQ(term.RowText(25).find("Zoek"), std::string::npos);
  EndWithEsc();
}

TEST_F(TavrexCommands, NWithAMissingNameThenAGoodOne) {
  scratch.Write("kort.txt", "een\r\ntwee\r\n");
  Start();
  term.Press("N");
  ASSERT_TRUE(StatusReads("Bestand: ")) << term.ScreenText();
  term.Type("weg.txt");
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Bestand niet gevonden. Druk een toets in...")) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(StatusReads("Bestand: weg.txt")) << term.ScreenText();  // the prompt again, as typed
  term.Press("Backspace");
  term.Press("Backspace");
  term.Press("Backspace");
  term.Press("Backspace");
  term.Press("Backspace");
  term.Press("Backspace");
  term.Press("Backspace");
  term.Type("kort.txt");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("Totaal:2")) << term.ScreenText();
  EXPECT_TRUE(RowReads(2, "een "));
  EXPECT_TRUE(RowReads(3, "twee "));
  EXPECT_TRUE(RowReads(4, std::string(78, ' ')));
  EXPECT_NE(term.RowText(25).find("kort.txt"), std::string::npos);
  EndWithEsc();
}

TEST_F(TavrexCommands, GWithAHexadecimalNumber) {
  Start();
  term.Press("G");
  ASSERT_TRUE(StatusReads("Ga naar regel: 1")) << term.ScreenText();
  term.Type("$10");
  term.Press("Enter");
  ASSERT_TRUE(RowReads(2, "Regel 16 ")) << term.ScreenText();
  EXPECT_TRUE(term.WaitForText("Regel: 16 - 38"));
  EndWithEsc();
}

TEST_F(TavrexCommands, ZAsksAboutCaseAndMarksTheHitInBrightWhiteOnRed) {
  Start();
  term.Press("Z");
  ASSERT_TRUE(StatusReads("Zoek: ")) << term.ScreenText();
  term.Type("financiele");
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Zowel hoofd- als kleine letters? [J] ")) << term.ScreenText();
  term.Press("Enter");  // takes the J shown

  // Line 40 is below the view: it goes to the third text row (screen row 4).
  ASSERT_TRUE(RowReads(4, "De financiële zaken")) << term.ScreenText();
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Cell(4, 5).bg == 1; }));
  for (int col = 5; col < 15; ++col) {  // "financiële": columns 4 .. 13 of the line
    EXPECT_EQ(term.Cell(4, col).fg, 15) << col;
    EXPECT_EQ(term.Cell(4, col).bg, 1) << col;
  }
  EXPECT_EQ(term.Cell(4, 4).bg, 6);  // the text around it stays yellow on cyan
  EXPECT_EQ(term.Cell(4, 15).bg, 6);
  EXPECT_TRUE(term.WaitForText("Regel: 38 - 60"));

  term.Press("Down");  // the waiting key is carried out; the mark goes
  ASSERT_TRUE(term.WaitForText("Regel: 39 - 61")) << term.ScreenText();
  EXPECT_TRUE(RowReads(3, "De financiële zaken"));
  EXPECT_EQ(term.Cell(3, 5).bg, 6);
  EndWithEsc();
}

TEST_F(TavrexCommands, HAndSWithADigitAndWithANonDigit) {
  Start();
  term.Press("PgDn");
  term.Press("PgDn");
  ASSERT_TRUE(term.WaitForText("Regel: 47 - 69"));
  term.Type("H3");
  term.Press("Home");
  ASSERT_TRUE(term.WaitForText("Regel: 1 - 23"));
  term.Type("S3");
  ASSERT_TRUE(term.WaitForText("Regel: 47 - 69")) << term.ScreenText();
  EXPECT_TRUE(RowReads(2, "Regel 47 "));

  term.Type("HG");  // G is the second key of H: dropped, no line prompt
  term.Type("SG");
  term.Settle(150);
  EXPECT_EQ(term.RowText(25).find("Ga naar"), std::string::npos);
  EXPECT_NE(term.RowText(25).find("Regel: 47 - 69"), std::string::npos);

  term.Type("S5");
  ASSERT_TRUE(StatusReads("Halte 5 niet geplaatst. Druk een toets in...")) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("Regel: 47 - 69"));
  EndWithEsc();
}

TEST_F(TavrexCommands, PPrintsTheLinesInViewToThePrinterFile) {
  const std::string printer = dir + "/printer.out";
  Start({"TAVREX_PRINTER=" + printer});
  term.Press("P");
  ASSERT_TRUE(StatusReads("Afdrukken vanaf regel: 1")) << term.ScreenText();
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Afdrukken tot regel: 23")) << term.ScreenText();
  term.Press("Enter");
  std::string expected;
  for (int i = 1; i <= 23; ++i) expected += "Regel " + std::to_string(i) + "\r\n";
  expected += "\f";
  ASSERT_TRUE(term.WaitFor([&](const e2e::PtyTerminal&) { return test_support::ScratchDir::ReadFile(printer) == expected; }))
      << test_support::ScratchDir::ReadFile(printer);
  ASSERT_TRUE(term.WaitForText("Regel: 1 - 23"));
  EndWithEsc();
}

TEST_F(TavrexCommands, PToAFailingCommandGivesTheNotice) {
  for (const char* setting : {"|exit 3", "|geen-printer-commando-hier"}) {
    e2e::PtyTerminal run(25, 80);
    e2e::RunOptions options;
    options.args = {"LEESMIJ.TXT"};
    options.cwd = dir;
    options.env = {std::string("TAVREX_PRINTER=") + setting};
    ASSERT_TRUE(run.Start(TAVREX_EXE, options));
    ASSERT_TRUE(run.WaitForText("Totaal:100")) << run.ScreenText();
    run.Press("P");
    run.Press("Enter");
    run.Press("Enter");
    ASSERT_TRUE(run.WaitForText("FOUT tijdens schrijven naar de printer. Druk een toets in..."))
        << setting << "\n" << run.ScreenText();
    run.Press("x");
    ASSERT_TRUE(run.WaitForText("Regel: 1 - 23")) << run.ScreenText();
    run.Press("Esc");
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 0) << setting;  // the viewer lived through it
  }
}

// A print command still running when the viewer is ended from outside ends
// with it: by its group at SIGTERM and SIGHUP, by the kernel at SIGKILL.
TEST_F(TavrexCommands, APrintCommandEndsWithTheViewer) {
  for (int sig : {SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(sig);
    e2e::PtyTerminal run(25, 80);
    e2e::RunOptions options;
    options.args = {"LEESMIJ.TXT"};
    options.cwd = dir;
    std::remove((dir + "/job.pid").c_str());
    options.env = {"TAVREX_PRINTER=|echo $$ > job.pid; exec sleep 999"};
    ASSERT_TRUE(run.Start(TAVREX_EXE, options));
    ASSERT_TRUE(run.WaitForText("Totaal:100")) << run.ScreenText();
    run.Press("P");
    run.Press("Enter");
    run.Press("Enter");
    ASSERT_TRUE(run.WaitForText("Bezig met afdrukken...")) << run.ScreenText();
    pid_t job = 0;
    ASSERT_TRUE(run.WaitFor([&](const e2e::PtyTerminal&) {
      std::ifstream(dir + "/job.pid") >> job;
      return job > 0;
    }));
    ASSERT_TRUE(Running(job));
    run.Signal(sig);
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.TermSignal(), sig);
    EXPECT_TRUE(run.WaitFor([&](const e2e::PtyTerminal&) { return !Running(job); }, 2000));
  }
}

// A printer command that hangs: its message stands on the terminal while it
// runs, Esc gives it up, the printer notice follows and the viewer goes on.
TEST_F(TavrexCommands, PToACommandThatHangsIsGivenUpWithEsc) {
  Start({"TAVREX_PRINTER=|sleep 1000"});
  term.Press("PgDn");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46"));
  term.Type("H1");
  term.Press("P");
  term.Press("Enter");
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Bezig met afdrukken...")) << term.ScreenText();
  term.Settle(200);
  EXPECT_TRUE(StatusReads("Bezig met afdrukken..."));
  term.Press("Esc");
  ASSERT_TRUE(StatusReads("FOUT tijdens schrijven naar de printer. Druk een toets in...")) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46")) << term.ScreenText();
  term.Press("Home");
  term.Type("S1");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46")) << term.ScreenText();  // the bookmark is kept
  EndWithEsc();
}

// Without TAVREX_PRINTER the lines go to lp in the locale's character set.
TEST_F(TavrexCommands, PWithoutASettingGivesLpTheLocalesCharacterSet) {
  const std::string bin = scratch.MakeDir("bin");
  const std::string out = dir + "/lp.out";
  scratch.Write("bin/lp", "#!/bin/sh\ncat > '" + out + "'\n", 0755);
  e2e::RunOptions options;
  options.args = {"LEESMIJ.TXT"};
  options.cwd = dir;
  options.env = {"PATH=" + bin + ":/usr/bin:/bin", "LC_ALL=C.UTF-8"};
  options.unset = {"TAVREX_PRINTER"};
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  ASSERT_TRUE(term.WaitForText("Totaal:100")) << term.ScreenText();
  term.Press("P");
  term.Type("40");
  term.Press("Enter");
  term.Type("40");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitFor([&](const e2e::PtyTerminal&) {
    return test_support::ScratchDir::ReadFile(out) == "De financiële zaken\r\n\f";
  })) << test_support::ScratchDir::ReadFile(out);
  EndWithEsc();
}

// N with a directory: a notice, the prompt again, and after Esc the file, its
// place and its bookmarks as they were.
TEST_F(TavrexCommands, NWithADirectoryKeepsTheViewAndTheBookmarks) {
  scratch.MakeDir("map");
  Start();
  term.Press("PgDn");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46"));
  term.Type("H4");
  term.Press("N");
  ASSERT_TRUE(StatusReads("Bestand: ")) << term.ScreenText();
  term.Type("map");
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Dat is een map, geen bestand. Druk een toets in...")) << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(StatusReads("Bestand: map")) << term.ScreenText();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46")) << term.ScreenText();
  EXPECT_TRUE(RowReads(2, "Regel 24 "));
  term.Press("Home");
  ASSERT_TRUE(term.WaitForText("Regel: 1 - 23"));
  term.Type("S4");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46")) << term.ScreenText();
  EndWithEsc();
}

// A search over a long file shows its message on the terminal first.
TEST_F(TavrexCommands, ZShowsItsMessageOnTheTerminalBeforeTheSearch) {
  Start();
  term.ClearOutput();
  term.Press("Z");
  ASSERT_TRUE(StatusReads("Zoek: ")) << term.ScreenText();
  term.Type("nergens");
  term.Press("Enter");
  term.Press("Enter");
  ASSERT_TRUE(StatusReads("Tekst niet gevonden. Druk een toets in...")) << term.ScreenText();
  EXPECT_NE(term.Output().find("Bezig met zoeken..."), std::string::npos);
  term.Press("x");
  EndWithEsc();
}

}  // namespace
