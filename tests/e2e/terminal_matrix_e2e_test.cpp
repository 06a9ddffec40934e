// Both programs and cellcheck on every kind of terminal the user may have:
// xterm-256color (16 colours), screen (8 colours), vt100 (padding, no
// colours, no alternate screen), ansi (a PC console: automatic margins
// without xenl, its line drawing in the PC font) and linux, each in a UTF-8
// and in the C locale. Checked as the user sees them (glyphs or their
// stand-ins, the four corners, colours), and in the raw output: no padding
// shown as text, no sequence cut in two, and in ASCII no byte above 127.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "rig/output_checks.hpp"
#include "rig/pty_terminal.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

struct Setup {
  const char* term;
  const char* locale;
};

// A setup in the test's messages: "xterm-256color in C.UTF-8".
void PrintTo(const Setup& setup, std::ostream* out) { *out << setup.term << " in " << setup.locale; }

class OnTerminal : public ::testing::TestWithParam<Setup> {
 protected:
  bool Utf8() const { return std::string(GetParam().locale) == "C.UTF-8"; }
  bool Ansi() const { return std::string(GetParam().term) == "ansi"; }
  bool Colours() const { return std::string(GetParam().term) != "vt100"; }
  // What a glyph shows as: itself in UTF-8, else its form in ASCII.
  std::string Shown(const char* utf8, const char* ascii) const { return Utf8() ? utf8 : ascii; }

  void Start(const std::string& executable, std::vector<std::string> args, const std::string& cwd) {
    // In the C locale the emulated terminal is an ASCII one, or for ansi a PC console.
    term.SetCharacterSet(Utf8() ? "UTF-8" : Ansi() ? "CP437" : "ANSI_X3.4-1968");
    e2e::RunOptions options;
    options.term = GetParam().term;
    options.locale = GetParam().locale;
    options.args = std::move(args);
    options.cwd = cwd;
    options.unset = {"NO_COLOR", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term.Start(executable, options));
  }

  void ExpectCleanOutput() const {
    EXPECT_FALSE(e2e::HoldsPaddingText(term.Output()));
    EXPECT_EQ(e2e::CutSequences(term.Output()), 0);
    // The PC console draws lines with its own bytes above 127; ASCII has none.
    if (!Utf8() && !Ansi()) {
      EXPECT_EQ(e2e::HighBytes(term.Output()), 0);
    }
  }

  void ExpectModesBack() const {
    EXPECT_FALSE(term.AltScreen());
    EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
    EXPECT_EQ(term.Modes().c_iflag, term.ModesBefore().c_iflag);
  }

  // Outside UTF-8 every cell shows printable ASCII or what the terminal's
  // line-drawing set draws: never a byte's raw glyph, never a broken one.
  void ExpectOnlyDrawableGlyphs(const std::string& where) const {
    if (Utf8()) return;
    // ␤ is how the emulator draws "h", which screen and the linux console draw as their board.
    const std::string drawable = Ansi() ? "┌┐└┘─│├┤┬┴┼░▒▓█▄▌▐▀°±≤≥π■" : "┌┐└┘─│├┤┬┴┼▒°±⩽⩾π£·␤";
    for (int row = 1; row <= term.Rows(); ++row) {
      for (int column = 1; column <= term.Columns(); ++column) {
        const std::string glyph = term.Cell(row, column).glyph;
        const bool ascii = glyph.size() == 1 && glyph[0] >= 0x20 && glyph[0] < 0x7F;
        ASSERT_TRUE(ascii || drawable.find(glyph) != std::string::npos)
            << where << ": " << glyph << " at " << row << "," << column << "\n" << term.ScreenText();
      }
    }
  }

  // The viewer's frame: the four corners and the lines between them.
  void ExpectFrame(const std::string& where) const {
    EXPECT_EQ(term.Cell(1, 1).glyph, Shown("╒", "┌")) << where;
    EXPECT_EQ(term.Cell(1, 80).glyph, Shown("╕", "┐")) << where;
    EXPECT_EQ(term.Cell(25, 1).glyph, Shown("╘", "└")) << where;
    EXPECT_EQ(term.Cell(25, 80).glyph, Shown("╛", "┘")) << where;
    EXPECT_EQ(term.Cell(1, 2).glyph, Shown("═", "─")) << where;
    EXPECT_EQ(term.Cell(13, 1).glyph, "│") << where;
    EXPECT_EQ(term.Cell(13, 80).glyph, "│") << where;
  }

  test_support::ScratchDir scratch;
  e2e::PtyTerminal term{25, 80};
};

TEST_P(OnTerminal, TheViewerShowsItsFrameTextAndColoursAndScrolls) {
  // Line 1: an e acute, Esc, SO (which would switch a terminal's character set), BEL, a cent sign.
  std::string text = "Tekens: e\x82 \x1b\x0e\x07 \x9b\r\n";
  for (int i = 2; i <= 300; ++i) text += "Regel " + std::to_string(i) + "\r\n";
  scratch.Write("A.TXT", text);
  Start(TAVREX_EXE, {"A.TXT"}, scratch.Path());
  ASSERT_TRUE(term.WaitForText("Totaal:300")) << term.ScreenText();
  term.Settle(50);
  ExpectFrame("first screen");
  ExpectOnlyDrawableGlyphs("first screen");
  EXPECT_TRUE(term.RowText(2).starts_with("│" + Shown("Tekens: eé ←♫• ¢ ", "Tekens: ee <** c "))) << term.RowText(2);
  EXPECT_TRUE(term.RowText(3).starts_with("│Regel 2 ")) << term.ScreenText();
  if (Colours()) {
    const bool sixteen = std::string(GetParam().term) == "xterm-256color";
    EXPECT_EQ(term.Cell(3, 2).bg, 6);
    EXPECT_EQ(term.Cell(3, 2).fg, sixteen ? 11 : 3);
    EXPECT_EQ(term.Cell(3, 2).bold, !sixteen);
    EXPECT_EQ(term.Cell(1, 1).bg, 4);
  } else {
    EXPECT_EQ(term.Cell(3, 2).fg, -1);
    EXPECT_EQ(term.Cell(3, 2).bg, -1);
  }

  term.Press("Down");
  ASSERT_TRUE(term.WaitForText("Regel: 2 - 24")) << term.ScreenText();
  term.Press("PgDn");
  ASSERT_TRUE(term.WaitForText("Regel: 25 - 47")) << term.ScreenText();
  term.Press("Up");
  ASSERT_TRUE(term.WaitForText("Regel: 24 - 46")) << term.ScreenText();
  term.Settle(50);
  ExpectFrame("after scrolling");
  term.Press("F1");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) {
    return t.ScreenText().find(" Stoppen                Esc") != std::string::npos;
  })) << term.ScreenText();
  ExpectOnlyDrawableGlyphs("the help window");
  term.Press("x");
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.ScreenText().find("Commando's") == std::string::npos; }));
  term.Settle(50);
  EXPECT_TRUE(term.RowText(2).starts_with("│Regel 24 ")) << term.ScreenText();
  EXPECT_TRUE(term.RowText(24).starts_with("│Regel 46 ")) << term.ScreenText();
  ExpectCleanOutput();
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
  ExpectModesBack();
}

TEST_P(OnTerminal, TheIntroShowsItsPicture) {
  namespace fs = std::filesystem;
  fs::copy(SAMPLE_DISK, scratch.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  Start(INTRO_EXE, {}, scratch.Path());
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 3000)) << term.ScreenText();
  term.Settle(50);
  EXPECT_EQ(term.Cell(1, 1).glyph, Shown("╔", "┌"));
  EXPECT_EQ(term.Cell(1, 80).glyph, Shown("╗", "┐"));
  if (Colours()) {
    EXPECT_EQ(term.Cell(1, 1).bg, 4);
  }
  ExpectOnlyDrawableGlyphs("the picture");
  term.Press("C-c");
  ASSERT_TRUE(term.WaitForExit(1000));
  ExpectCleanOutput();
  ExpectModesBack();
}

TEST_P(OnTerminal, CellcheckShowsTheMapping) {
  Start(CELLCHECK_PATH, {}, scratch.Path());
  ASSERT_TRUE(term.WaitForText("cellcheck:")) << term.ScreenText();
  term.Settle(50);
  const std::string set = Shown("tekenset UTF-8", "tekenset ANSI_X3.4-1968: ");
  EXPECT_EQ(term.RowText(23).substr(1, set.size()), set);
  const auto at = [&](int byte) { return term.Cell(4 + byte / 16, 5 + 2 * (byte % 16)).glyph; };
  EXPECT_EQ(at(0xC9), Shown("╔", "┌"));
  EXPECT_EQ(at(0xCD), Shown("═", "─"));
  EXPECT_EQ(at(0x82), Shown("é", "e"));
  EXPECT_EQ(at(0x1B), Shown("←", "<"));
  EXPECT_EQ(at(0x07), Shown("•", "*"));
  // The block: a stand-in where the alternate set has none; screen and linux
  // draw their "0" from their own fonts, which the emulator shows as the letter.
  const std::string term_ = GetParam().term;
  const char* block = Ansi() ? "█" : term_ == "screen" || term_ == "linux" ? "0" : "#";
  EXPECT_EQ(at(0xDB), Shown("█", block));
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  ExpectCleanOutput();
  ExpectModesBack();
}

// A Latin-1 terminal (the locale is not installed here; its name says the
// set): accented letters shown as Latin-1 bytes, lines from the alternate
// set, and a letter typed in Latin-1 searched for as its code-page-437 byte.
TEST(OnALatin1Terminal, AccentedLettersAreShownAndTypedInTheSet) {
  test_support::ScratchDir scratch;
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "Regel " + std::to_string(i) + "\r\n";
  text += "De financi\x89le zaken\r\n";  // financiële
  scratch.Write("A.TXT", text);
  e2e::PtyTerminal term(25, 80);
  term.SetCharacterSet("ISO-8859-1");
  e2e::RunOptions options;
  options.term = "xterm";
  options.locale = "nl_NL.ISO-8859-1";
  options.args = {"A.TXT"};
  options.cwd = scratch.Path();
  ASSERT_TRUE(term.Start(TAVREX_EXE, options));
  ASSERT_TRUE(term.WaitForText("Totaal:31")) << term.ScreenText();
  EXPECT_EQ(term.Cell(1, 1).glyph, "┌");
  term.Press("Z");
  ASSERT_TRUE(term.WaitForText("Zoek: ")) << term.ScreenText();
  term.Type("financi\xeble");  // ë in Latin-1
  ASSERT_TRUE(term.WaitForText("Zoek: financiële")) << term.ScreenText();
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("[J]")) << term.ScreenText();
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("De financiële zaken")) << term.ScreenText();
  EXPECT_EQ(e2e::CutSequences(term.Output()), 0);
  EXPECT_TRUE(term.RowText(4).starts_with("│De financiële zaken")) << term.ScreenText();  // the third text row
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Matrix, OnTerminal,
                         ::testing::Values(Setup{"xterm-256color", "C.UTF-8"}, Setup{"xterm-256color", "C"},
                                           Setup{"screen", "C.UTF-8"}, Setup{"screen", "C"},
                                           Setup{"vt100", "C.UTF-8"}, Setup{"vt100", "C"},
                                           Setup{"ansi", "C.UTF-8"}, Setup{"ansi", "C"},
                                           Setup{"linux", "C.UTF-8"}, Setup{"linux", "C"}),
                         [](const auto& p) {
                           std::string name = std::string(p.param.term) + "_" + p.param.locale;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
