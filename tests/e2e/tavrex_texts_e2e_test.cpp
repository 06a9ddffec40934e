// tavrex end to end with the texts found on a Linux machine: LF and CR LF
// files, a UTF-8 copy of a code-page-437 file, the notice for lines cut or
// left out, and streams: a FIFO, a pipe through "-" with the keys from the
// terminal, process substitution, and /dev/zero stopped with Esc or Ctrl-C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

using test_support::NumberedLines;

class TavrexTexts : public ::testing::Test {
 protected:
  // Starts tavrex (or a shell line) in dir and waits for waitFor.
  void Run(const std::string& executable, std::vector<std::string> args, const std::string& waitFor = "Totaal:") {
    e2e::RunOptions options;
    options.args = std::move(args);
    options.cwd = dir;
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term->Start(executable, options));
    ASSERT_TRUE(term->WaitForText(waitFor)) << term->ScreenText();
  }
  void View(std::vector<std::string> args, const std::string& waitFor = "Totaal:") { Run(TAVREX_EXE, std::move(args), waitFor); }
  // The shell line with tavrex's path for $T.
  void Shell(const std::string& line, const std::string& waitFor = "Totaal:") {
    Run("/bin/bash", {"-c", "T='" + std::string(TAVREX_EXE) + "'; " + line}, waitFor);
  }
  void EndWithEsc() {
    term->Press("Esc");
    ASSERT_TRUE(term->WaitForExit());
    EXPECT_EQ(term->ExitCode(), 0);
  }
  // Rows 1 .. 24 (the status row holds the name and the size).
  std::vector<std::string> TextScreen() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= 24; ++r) rows.push_back(term->RowText(r));
    return rows;
  }

  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  // A new terminal for the next run.
  void Fresh() { term = std::make_unique<e2e::PtyTerminal>(25, 80); }
  std::unique_ptr<e2e::PtyTerminal> term = std::make_unique<e2e::PtyTerminal>(25, 80);
};

TEST_F(TavrexTexts, LfCrAndCrLfFilesShowTheSameLines) {
  std::vector<std::vector<std::string>> screens;
  for (const char* end : {"\r\n", "\n", "\r"}) {
    scratch.Write("A.TXT", NumberedLines(300, "Regel", end));
    Fresh();
    View({"A.TXT"});
    term->Press("PgDn");
    ASSERT_TRUE(term->WaitForText("Regel: 24 - 46")) << term->ScreenText();
    EXPECT_NE(term->RowText(25).find("Totaal:300"), std::string::npos);
    screens.push_back(TextScreen());
    EndWithEsc();
  }
  EXPECT_EQ(screens[1], screens[0]);
  EXPECT_EQ(screens[2], screens[0]);
  EXPECT_EQ(screens[0][1], "│Regel 24" + std::string(70, ' ') + "│");
}

TEST_F(TavrexTexts, AUtf8CopyShowsTheSameScreenAsItsCodePage437Original) {
  std::string cp437, utf8;
  for (int i = 0; i < 10; ++i) {
    cp437 += "\xC9\xCD\xCD\xBB caf\x82 na\x8Bve \xB0\xB1\xB2\xDB financi\x89le\r\n";
    utf8 += "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x90\xE2\x95\x97 caf\xC3\xA9 na\xC3\xAFve "
            "\xE2\x96\x91\xE2\x96\x92\xE2\x96\x93\xE2\x96\x88 financi\xC3\xABle\n";
  }
  scratch.Write("DOS.TXT", cp437);
  scratch.Write("LINUX.TXT", utf8);
  std::vector<std::vector<std::string>> screens;
  for (const char* name : {"DOS.TXT", "LINUX.TXT"}) {
    Fresh();
    View({name});
    term->Settle(50);
    screens.push_back(TextScreen());
    EndWithEsc();
  }
  EXPECT_EQ(screens[1], screens[0]);
  EXPECT_EQ(screens[0][1], "│╔══╗ café naïve ░▒▓█ financiële" + std::string(47, ' ') + "│");
}

// A Latin-1 file named as such shows "Café", and so does the next file N
// opens; a decoded picture (○ is byte 9) stays a picture.
TEST_F(TavrexTexts, ANamedCharacterSetAndThePicturesOfUtf8) {
  scratch.Write("LATIJN.TXT", "Caf\xE9 na\xEFve\r\n");
  scratch.Write("TWEE.TXT", "\xE9\xE9n\r\n");
  View({"-c", "latin1", "LATIJN.TXT"});
  EXPECT_TRUE(term->RowText(2).starts_with("│Café naïve ")) << term->RowText(2);
  term->Press("N");
  term->Press("C-y");
  term->Type("TWEE.TXT");
  term->Press("Enter");
  ASSERT_TRUE(term->WaitForText("│één")) << term->ScreenText();
  EndWithEsc();

  Fresh();
  scratch.Write("RONDJE.TXT", "A\xE2\x97\x98" "B\xE2\x97\x8B" "C\n");
  View({"RONDJE.TXT"});
  EXPECT_TRUE(term->RowText(2).starts_with("│A◘B○C ")) << term->RowText(2);
  EndWithEsc();
}

// "-" while standard input is the terminal: the notice says so, then the
// prompt; <(cmd) is named by what it is, not by its descriptor's number.
TEST_F(TavrexTexts, DashOnTheTerminalAndProcessSubstitutionAreNamedForWhatTheyAre) {
  View({"-"}, "De standaardinvoer is de terminal, geen tekst. Druk een toets in...");
  term->Press("x");
  ASSERT_TRUE(term->WaitForText("Bestand: -")) << term->ScreenText();
  term->Press("Esc");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitCode(), 0);

  Fresh();
  Shell("exec \"$T\" <(seq 30)", "Totaal:30");
  EXPECT_TRUE(term->RowText(25).starts_with("╘ (pijp)        Regel: 1 - 23")) << term->RowText(25);
  EndWithEsc();
}

TEST_F(TavrexTexts, LinesCutAndLinesLeftOutAreTold) {
  scratch.Write("LANG.TXT", std::string(200, 'x') + "\n" + NumberedLines(64000, "Regel", "\n"));
  View({"LANG.TXT"}, "Na 64000 regels gestopt, 1 ingekort tot 128 tekens. Druk een toets in...");
  term->Press("x");
  ASSERT_TRUE(term->WaitForText("Totaal:64000")) << term->ScreenText();
  EndWithEsc();
}

TEST_F(TavrexTexts, AFifoIsReadAsItComesAndEscStopsItKeepingTheLines) {
  const std::string fifo = dir + "/pijp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  View({"pijp"}, "Lezen ");  // the message stands before anything was written
  const int writer = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  const std::string lines = NumberedLines(40, "Regel", "\n");
  ASSERT_EQ(write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ASSERT_TRUE(term->WaitForText("Regel 23")) << term->ScreenText();
  term->Press("Esc");
  ASSERT_TRUE(term->WaitForText("Lezen afgebroken: het bestand is niet helemaal gelezen. Druk een toets in..."))
      << term->ScreenText();
  term->Press("x");
  ASSERT_TRUE(term->WaitForText("Totaal:40")) << term->ScreenText();
  EXPECT_NE(term->RowText(25).find("Bytes: " + std::to_string(lines.size())), std::string::npos);
  close(writer);
  term->Press("End");
  ASSERT_TRUE(term->WaitForText("Regel: 18 - 40")) << term->ScreenText();
  EndWithEsc();
}

TEST_F(TavrexTexts, StandardInputThroughDashWithTheKeysFromTheTerminal) {
  scratch.Write("A.TXT", NumberedLines(100, "Regel", "\n"));
  Shell("cat A.TXT | \"$T\" -", "Totaal:100");
  EXPECT_NE(term->RowText(25).find("Bytes: " + std::to_string(NumberedLines(100, "Regel", "\n").size())),
            std::string::npos);
  term->Press("PgDn");
  ASSERT_TRUE(term->WaitForText("Regel: 24 - 46")) << term->ScreenText();
  EndWithEsc();
}

TEST_F(TavrexTexts, ProcessSubstitutionIsReadToItsEnd) {
  Shell("exec \"$T\" <(seq 100000)", "Na 64000 regels gestopt, de rest is weggelaten. Druk een toets in...");
  term->Press("x");
  ASSERT_TRUE(term->WaitForText("Totaal:64000")) << term->ScreenText();
  term->Press("End");
  ASSERT_TRUE(term->WaitForText("Regel: 63978 - 64000")) << term->ScreenText();
  EndWithEsc();
}

TEST_F(TavrexTexts, AnEndlessDeviceOrPipeIsStoppedByEscOrCtrlC) {
  const std::vector<std::string> starts[] = {{TAVREX_EXE, "/dev/zero"},
                                             {"/bin/bash", "-c", "cat /dev/zero | exec '" + std::string(TAVREX_EXE) + "' -"}};
  for (const auto& start : starts) {
    for (const char* key : {"Esc", "C-c"}) {
      SCOPED_TRACE(start.back() + " " + key);
      Fresh();
      Run(start[0], {start.begin() + 1, start.end()}, "Lezen ");
      term->Settle(100);
      term->Press(key);
      ASSERT_TRUE(term->WaitForText("Lezen afgebroken")) << term->ScreenText();
      term->Press("x");
      ASSERT_TRUE(term->WaitForText("Totaal:")) << term->ScreenText();
      EndWithEsc();
    }
  }
}

}  // namespace
