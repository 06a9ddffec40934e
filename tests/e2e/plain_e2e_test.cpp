// The plain lines end to end: tavrex --plain in a pseudo-terminal on a file,
// each command typed as a user types it and the bytes it writes held
// against a table (plain lines in the normal screen buffer, no escape
// sequence at all, the cursor after the newest line); and qel --plain on the
// sample disk, from the intro's words to the menu as a numbered list and an
// article, with the terminal as it was at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

// The file's lines first to last as the terminal gets them.
std::string Lines(int first, int last) {
  std::string out;
  for (int n = first; n <= last; ++n) {
    out += n == 40 ? std::string("De financiële zaken") : "Regel " + std::to_string(n);
    out += "\r\n";
  }
  return out;
}

// The bytes written so far, checked to hold no escape sequence, then taken.
std::string Take(e2e::PtyTerminal& term) {
  const std::string written = term.Output();
  EXPECT_EQ(written.find('\x1b'), std::string::npos) << written;
  term.ClearOutput();
  return written;
}

// Types keys one by one, each once the screen has been written.
void TypeKeys(e2e::PtyTerminal& term, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    term.Press(key);
    term.Settle(250);
  }
}

// Waits until the bytes written since the last look are wanted; they are then taken.
void Expect(e2e::PtyTerminal& term, const std::string& wanted, const std::string& step) {
  term.WaitFor([&](const e2e::PtyTerminal& t) { return t.Output().size() >= wanted.size(); }, 4000);
  term.Settle(200);
  EXPECT_EQ(Take(term), wanted) << step;
}

TEST(TavrexPlain, EachCommandWritesItsLines) {
  test_support::ScratchDir scratch;
  const std::string file = test_support::CommandsFile();
  scratch.Write("LEESMIJ.TXT", file);
  e2e::PtyTerminal term{25, 80};
  e2e::RunOptions options;
  options.args = {"--plain", "LEESMIJ.TXT"};
  options.cwd = scratch.Path();
  options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES", "QEL_PLAIN"};
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  Expect(term,
         "[F1-Help], TAVREX voor QEL-Varnimode tekstbestanden, [Esc-Einde]\r\n" + Lines(1, 23) +
             "LEESMIJ.TXT, Regel: 1 - 23, Kol: 1, Totaal:100, Bytes: " + std::to_string(file.size()) + "\r\n",
         "the first screen");
  const struct {
    std::vector<std::string> keys;
    std::string written;
  } commands[] = {
      {{"PgDn"}, Lines(24, 46) + "Regel: 24 - 46\r\n"},
      {{"Down"}, Lines(47, 47) + "Regel: 25 - 47\r\n"},
      {{"Up"}, Lines(24, 24) + "Regel: 24 - 46\r\n"},
      // A prompt echoes what is typed into it; the question's answer is written.
      {{"z", "f", "i", "n", "Backspace", "n", "Enter", "j"},
       "Zoek: fin\b \bn\r\nZowel hoofd- als kleine letters? [J] j\r\n40: De financiële zaken\r\n"},
      {{"v"}, "Tekst niet gevonden. Druk een toets in..."},
      {{"Enter"}, "\r\n"},
      {{"g", "9", "0", "Enter"}, "Ga naar regel: 24\r\nGa naar regel: 90\r\n" + Lines(90, 100) + "Regel: 90 - 100\r\n"},
      {{"H", "1", "Home"}, Lines(1, 23) + "Regel: 1 - 23\r\n"},
      {{"S", "1"}, Lines(90, 100) + "Regel: 90 - 100\r\n"},
      {{"S", "2", "x"}, "Halte 2 niet geplaatst. Druk een toets in... x\r\n"},
      // The ruler is no text: nothing to write when it comes; when it goes,
      // the line it covered.
      {{"L"}, ""},
      {{"L"}, Lines(90, 90)},
  };
  for (const auto& command : commands) {
    TypeKeys(term, command.keys);
    Expect(term, command.written, command.keys.front());
  }
  // The help as its lines, then the text it covered.
  TypeKeys(term, {"F1"});
  term.WaitForText("Stoppen");
  term.Settle(300);
  const std::string help = term.Output();
  EXPECT_NE(help.find("Commando's\r\nOmhoog                 Pijl omhoog\r\n"), std::string::npos) << help;
  EXPECT_NE(help.find("Stoppen                Esc\r\n"), std::string::npos) << help;
  term.ClearOutput();
  TypeKeys(term, {"x"});
  Expect(term, Lines(91, 100), "the help closed");
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
  EXPECT_FALSE(term.AltScreen());
  EXPECT_EQ(term.CursorColumn(), 1);  // after the newest line
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

// The whole disk: the intro's picture and title panel as their words, the
// remarks, the menu as a numbered list with the chosen line, an article,
// the menu again, nowhere an escape sequence.
TEST(QelPlain, TheDiskFromTheIntroToAnArticleAsLines) {
  e2e::PtyTerminal term{25, 80};
  e2e::RunOptions options;
  options.args = {"--plain", SAMPLE_DISK};
  options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES", "QEL_PLAIN"};
  ASSERT_TRUE(term.Start(QEL_EXE, options));
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Output().find("Toets <Enter --->") != std::string::npos; },
                           30000))
      << term.Output();
  for (const char* words : {"QEL   Jaargang 2\r\n", "Een uitgave van Hemvar Delta\r\n", "Deze programmadiskette\r\n",
                            "verboden!\r\n", "In dit nummer ondermeer:\r\n\xE2\x88\x9A Fractale landschappen\r\n",
                            "QEL is een  PC-magazine op\r\nFloppy disk  (Varnimode)\r\n", "° Lezersservice\r\n"}) {
    EXPECT_NE(term.Output().find(words), std::string::npos) << words << "\n" << term.Output();
  }
  term.Settle(300);
  (void)Take(term);
  term.Press("Enter");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Output().find("De QEL-redaktie") != std::string::npos; }))
      << term.Output();
  term.Settle(300);
  EXPECT_EQ(Take(term).find("OPMERKINGEN BIJ DEZE DISKETTE\r\n"), 0u);
  term.Press("x");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Output().find("Esc of q: stoppen\r\n") != std::string::npos; }))
      << term.Output();
  term.Settle(300);
  const std::string menu = Take(term);
  EXPECT_NE(menu.find("QEL - Jaargang 2 Nr. 2 - September 1991\r\nInhoud van deze diskette\r\n1. Voorwoord van de redaktie"),
            std::string::npos)
      << menu;
  EXPECT_NE(menu.find("\r\n4. GWBASIC voor beginners - Les 3"), std::string::npos) << menu;
  term.Press("Down");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Output().find("KLOK.TXT") == std::string::npos &&
                                                                  t.Output().find("FRACTAAL.TXT\r\n") != std::string::npos; }))
      << term.Output();
  term.Settle(300);
  EXPECT_EQ(Take(term).find("2. Fractale landschappen"), 0u);
  term.Press("3");
  ASSERT_TRUE(term.WaitForText("KLOK.TXT, Regel: 1 - 23")) << term.Output();
  term.Settle(300);
  EXPECT_NE(Take(term).find("EEN DIGITAAL/ANALOGE KLOK\r\n"), std::string::npos);
  term.Press("Esc");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Output().find("Esc of q: stoppen\r\n") != std::string::npos; }))
      << term.Output();
  term.Settle(300);
  (void)Take(term);
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(10000));
  EXPECT_EQ(term.ExitCode(), 0);
  EXPECT_FALSE(term.AltScreen());
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

}  // namespace
