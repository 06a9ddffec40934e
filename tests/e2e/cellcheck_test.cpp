// The terminal path end to end: cellcheck in a pseudo-terminal behind the
// emulator. Glyphs of every byte, colours and blink as mapped (on 16- and
// 8-colour terminals and monochrome), keys, and the terminal given back after
// a normal end and after terminating signals.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "rig/pty_terminal.hpp"

namespace {

// The glyph of each byte, 16 to a row: the PC font's pictures for 1-31 and
// 127, code page 437 elsewhere, blanks for 0 and 255.
const char* const kExpectedGlyphs[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼", " !\"#$%&'()*+,-./", "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO", "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno", "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ", "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ", "áíóúñÑªº¿⌐¬½¼¡«»", "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "αßΓπΣσµτΦΘΩδ∞φε∩", "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ",
};

// Splits a UTF-8 string into its characters.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  // The index moves on inside the body, by the length of the character just cut out, so a lead
  // byte is looked at once and its continuation bytes are never taken for starts.
  for (size_t i = 0; i < text.size();) {
    // Starts at 1 for the lead byte; the next line adds each byte of the form 10xxxxxx. A space
    // gives 1, "☺" (E2 98 BA) gives 3. The bounds test comes first, so text that breaks off inside
    // a character ends there.
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// From PC colour number to terminal colour number. The PC has blue in bit 0 and red in bit 2, the
// terminal the other way round, so the two bits change places: 1 (blue) becomes 4, 6 (brown)
// becomes 3, and 0, 2, 5 and 7 stay.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Cellcheck : ::testing::Test {
  e2e::PtyTerminal term{25, 80};

  // A failed ASSERT in here leaves this function and not the test that called it; that test goes
  // on to its own checks, which then fail too.
  void StartAndWait(e2e::RunOptions options = {}) {
    ASSERT_TRUE(term.Start(CELLCHECK_PATH, options));
    ASSERT_TRUE(term.WaitForText("cellcheck:")) << term.ScreenText();
    // The caption in view does not mean that the tables below it have been read as well, and the
    // tests look at cells down to row 19.
    term.Settle(50);
  }
};

TEST_F(Cellcheck, EveryByteShowsItsGlyph) {
  StartAndWait();
  for (int high = 0; high < 16; ++high) {
    const std::vector<std::string> glyphs = Characters(kExpectedGlyphs[high]);
    // Guards the indexing below: a row of the table with a character too few would be read past
    // its end.
    ASSERT_EQ(glyphs.size(), 16u);
    for (int low = 0; low < 16; ++low) {
      // The byte table has a row for each high nibble from row 4, and a column for each low nibble
      // from column 5 with one column between. Byte 27 (1Bh) is high 1, low 11: row 5, column 27.
      EXPECT_EQ(term.Cell(4 + high, 5 + 2 * low).glyph, glyphs[static_cast<size_t>(low)])
          << "byte " << high * 16 + low;
    }
  }
  // Byte 27 is an arrow, not an escape: the rest of its row and the screen are intact.
  EXPECT_EQ(term.Cell(5, 5 + 2 * 11).glyph, "←");
  EXPECT_EQ(term.Cell(5, 5 + 2 * 12).glyph, "∟");
  // Just left of the colour pairs of foreground 1, which share row 5 with bytes 16-31: an escape
  // let through would have disturbed it.
  EXPECT_EQ(term.Cell(5, 40).glyph, "1");
  EXPECT_FALSE(term.CursorVisible());
  EXPECT_TRUE(term.AltScreen());
}

struct ColourCase {
  const char* term;
  bool brightColours;  // 16 colours: setaf 8-15; else bold with setaf 0-7
};

class CellcheckColours : public Cellcheck, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CellcheckColours, ForegroundsBackgroundsAndBlinkArriveAsMapped) {
  e2e::RunOptions options;
  options.term = GetParam().term;
  // A NO_COLOR in the environment of whoever runs the tests would turn the program to monochrome.
  options.unset = {"NO_COLOR"};
  StartAndWait(options);
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      SCOPED_TRACE("fg " + std::to_string(fg) + " bg " + std::to_string(bg));
      // Each colour pair has two cells side by side, steady and then blinking, four columns from
      // one background to the next. Foreground 14 on 1 is on row 18, columns 46 and 47.
      // Backgrounds stop at 7, as the attribute's top bit is the blink.
      const e2e::CellView steady = term.Cell(4 + fg, 42 + 4 * bg);
      const e2e::CellView blinking = term.Cell(4 + fg, 43 + 4 * bg);
      const bool bright = fg >= 8;
      // Yellow, 14: 14 & 7 is 6, which maps to 3. With 16 colours that becomes 11 and not bold;
      // with 8 it stays 3 and bold carries the brightness.
      const int fgIndex = kAnsi[fg & 7] + (bright && GetParam().brightColours ? 8 : 0);
      EXPECT_EQ(steady.glyph, "A");
      EXPECT_EQ(steady.fg, fgIndex);
      EXPECT_EQ(steady.bg, kAnsi[bg]);
      EXPECT_EQ(steady.bold, bright && !GetParam().brightColours);
      EXPECT_FALSE(steady.blink);
      EXPECT_FALSE(steady.reverse);
      EXPECT_EQ(blinking.fg, fgIndex);
      EXPECT_EQ(blinking.bg, kAnsi[bg]);
      EXPECT_TRUE(blinking.blink);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, CellcheckColours,
                         ::testing::Values(ColourCase{"xterm-256color", true}, ColourCase{"xterm", false}),
                         [](const auto& p) { return p.param.brightColours ? "Colours16" : "Colours8"; });

// A terminal that declares 24-bit colour shows the VGA's 16 colours by
// value (6 is brown, #AA5500), as the window does; --terminal-colours keeps
// its own numbered palette.
TEST_F(Cellcheck, TrueColourGivesTheVgaColoursAndTerminalColoursTheNumberedOnes) {
  // Indexed by the PC's own colour number, so kAnsi plays no part in the 24-bit pass.
  constexpr int kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "--terminal-colours" : "24-bit");
    // A terminal of its own for each pass, so that the second starts with nothing left of the
    // first.
    e2e::PtyTerminal on(25, 80);
    e2e::RunOptions options;
    options.env = {"COLORTERM=truecolor"};
    options.unset = {"NO_COLOR"};
    if (own) options.args = {"--terminal-colours"};
    ASSERT_TRUE(on.Start(CELLCHECK_PATH, options));
    ASSERT_TRUE(on.WaitForText("cellcheck:")) << on.ScreenText();
    on.Settle(50);
    for (int fg = 0; fg < 16; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        SCOPED_TRACE("fg " + std::to_string(fg) + " bg " + std::to_string(bg));
        const e2e::CellView steady = on.Cell(4 + fg, 42 + 4 * bg);
        const e2e::CellView blinking = on.Cell(4 + fg, 43 + 4 * bg);
        EXPECT_EQ(steady.fgRgb, own ? -1 : kVga[fg]);
        EXPECT_EQ(steady.bgRgb, own ? -1 : kVga[bg]);
        // A colour has either a number or a value, and -1 stands in the field that does not apply.
        // With the numbered palette 12 gives kAnsi[4] + 8 = 9.
        EXPECT_EQ(steady.fg, own ? kAnsi[fg & 7] + (fg & 8) : -1);
        EXPECT_FALSE(steady.bold);
        EXPECT_EQ(blinking.fgRgb, steady.fgRgb);
        EXPECT_TRUE(blinking.blink);
      }
    }
  }
}

TEST_F(Cellcheck, NoColorGivesTheMonochromeRule) {
  e2e::RunOptions options;
  options.env = {"NO_COLOR=1"};
  StartAndWait(options);
  EXPECT_NE(term.ScreenText().find("monochroom"), std::string::npos);
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      SCOPED_TRACE("fg " + std::to_string(fg) + " bg " + std::to_string(bg));
      const e2e::CellView steady = term.Cell(4 + fg, 42 + 4 * bg);
      const e2e::CellView blinking = term.Cell(4 + fg, 43 + 4 * bg);
      EXPECT_EQ(steady.fg, -1);
      EXPECT_EQ(steady.bg, -1);
      // Without colours a background other than black shows as reverse and a bright foreground as
      // bold, so 9 on 1 has both.
      EXPECT_EQ(steady.reverse, bg != 0);
      EXPECT_EQ(steady.bold, fg >= 8);
      EXPECT_FALSE(steady.blink);
      EXPECT_TRUE(blinking.blink);
      // Black on black is invisible on the PC; in the terminal's default colours the letter would
      // appear, so a blank is expected. Other equal pairs, such as 1 on 1, keep their letter in
      // reverse.
      EXPECT_EQ(steady.glyph, fg == 0 && bg == 0 ? " " : "A");
    }
  }
}

TEST_F(Cellcheck, KeysArriveAsPcCodes) {
  StartAndWait();
  // Four hex digits: a key without a character has its scan code in the high byte (F1 is 3B00), a
  // character has its code page 437 byte in the low one (é is 0082). Ctrl-C is a key here, as
  // --signals is not given, and the program must live on to report Backspace.
  const std::pair<const char*, const char*> cases[] = {
      {"F1", "3B00"}, {"C-PgDn", "7600"}, {"é", "0082"}, {"C-c", "0000"}, {"Backspace", "0008"},
  };
  for (const auto& [key, code] : cases) {
    // Neighbouring cases have different codes, so the text waited for cannot be left over from the
    // key before.
    term.Press(key);
    EXPECT_TRUE(term.WaitForText(std::string("toets: ") + code, 2000)) << key << "\n" << term.ScreenText();
  }
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
}

// Compares the modes from before the start with those of now, so it has meaning after the
// program's end. Field by field, as a termios may hold padding bytes that differ for no reason.
void ExpectModesBack(const e2e::PtyTerminal& term) {
  const termios before = term.ModesBefore();
  const termios after = term.Modes();
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  // Built with an explicit length, since a control character may be 0 and would end a plain C
  // string early.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.c_cc), NCCS),
            std::string(reinterpret_cast<const char*>(before.c_cc), NCCS));
}

struct EndCase {
  const char* name;
  int signal;  // 0: Esc
};

class CellcheckEnds : public Cellcheck, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CellcheckEnds, GivesTheTerminalBackAsItWas) {
  // Stands for a shell's screen: the "$ " leaves the cursor on row 2, column 3, where it must be
  // again at the end.
  term.Preload("earlier output\n$ ");
  StartAndWait();
  if (GetParam().signal == 0) {
    term.Press("Esc");
  } else {
    term.Signal(GetParam().signal);
  }
  ASSERT_TRUE(term.WaitForExit());
  if (GetParam().signal == 0) {
    EXPECT_EQ(term.ExitCode(), 0);
  } else {
    // The program must die of the signal itself after restoring the terminal; an ordinary exit
    // with some code would not do for the parent.
    EXPECT_EQ(term.TermSignal(), GetParam().signal);
  }
  ExpectModesBack(term);
  EXPECT_FALSE(term.AltScreen());
  EXPECT_TRUE(term.CursorVisible());
  EXPECT_EQ(term.RowText(1).substr(0, 14), "earlier output");
  EXPECT_EQ(term.RowText(2).substr(0, 2), "$ ");
  EXPECT_EQ(term.CursorRow(), 2);
  EXPECT_EQ(term.CursorColumn(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ways, CellcheckEnds,
                         ::testing::Values(EndCase{"Esc", 0}, EndCase{"Sigterm", SIGTERM}, EndCase{"Sighup", SIGHUP},
                                           EndCase{"Sigint", SIGINT}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Cellcheck, NormalScreenKeepsWhatItShowsAndCtrlCStopsWithSignals) {
  e2e::RunOptions options;
  options.args = {"--normal", "--signals"};
  StartAndWait(options);
  EXPECT_FALSE(term.AltScreen());
  // With --signals the same key that gave code 0000 above ends the program with SIGINT.
  term.Press("C-c");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.TermSignal(), SIGINT);
  ExpectModesBack(term);
  EXPECT_EQ(term.RowText(1).substr(0, 11), " cellcheck:");
  EXPECT_EQ(term.Cell(5, 5 + 2 * 11).glyph, "←");
  EXPECT_TRUE(term.CursorVisible());
}

TEST_F(Cellcheck, NormalScreenEndLeavesTheCursorAtTheVideoCursor) {
  e2e::RunOptions options;
  options.args = {"--normal"};
  StartAndWait(options);
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 0);
  ExpectModesBack(term);
  EXPECT_EQ(term.RowText(1).substr(0, 11), " cellcheck:");
  // What was painted stays on the normal screen, so this is where the shell would write its next
  // prompt.
  EXPECT_EQ(term.CursorRow(), 24);
  EXPECT_EQ(term.CursorColumn(), 1);
}

TEST_F(Cellcheck, ResizeRepaintsEverything) {
  StartAndWait();
  // Shrinking loses cells on the emulator; growing again must bring all of them back.
  term.Resize(12, 40);
  // Lets the program see the small size first. Window-change signals do not queue, so two changes
  // in quick succession could arrive as one, with the size unchanged.
  term.Settle(100);
  term.Resize(25, 80);
  // Byte 254 (high 15, low 14), on a row that the 12-row terminal had cut off.
  ASSERT_TRUE(term.WaitFor([](const e2e::PtyTerminal& t) { return t.Cell(19, 33).glyph == "■"; }))
      << term.ScreenText();
  EXPECT_EQ(term.RowText(1).substr(0, 11), " cellcheck:");
  EXPECT_EQ(term.Cell(19, 40 + 4 * 7 + 3).glyph, "B");
}

}  // namespace

namespace {

// Ctrl-Z gives the terminal back and takes it again after the stop. Here the
// program leads its own session, so the system discards the stop itself: the
// program must go on with its screen and modes as before.
TEST_F(Cellcheck, CtrlZWithSignalsTakesTheTerminalAgain) {
  e2e::RunOptions options;
  options.args = {"--signals"};
  StartAndWait(options);
  term.Press("C-z");
  term.Settle(100);
  // The answer to a key shows that the program still runs and reads; the checks after it show that
  // it has its screen and raw modes again.
  term.Press("F3");
  ASSERT_TRUE(term.WaitForText("toets: 3D00")) << term.ScreenText();
  EXPECT_TRUE(term.AltScreen());
  EXPECT_EQ(term.Cell(5, 5 + 2 * 11).glyph, "←");
  EXPECT_EQ(term.Modes().c_lflag & ICANON, 0u);
  term.Press("Esc");
  ASSERT_TRUE(term.WaitForExit());
  ExpectModesBack(term);
}

}  // namespace

namespace {

TEST(CellcheckSize, GrowsWhereTheTerminalHonoursTheRequest) {
  for (bool honoured : {true, false}) {
    e2e::PtyTerminal term(24, 70);
    term.AllowResizeRequests(honoured);
    e2e::RunOptions options;
    options.args = {"--grow"};
    ASSERT_TRUE(term.Start(CELLCHECK_PATH, options));
    const char* size = honoured ? "scherm 25 x 80" : "scherm 24 x 70";
    ASSERT_TRUE(term.WaitForText(size)) << honoured << "\n" << term.ScreenText();
    EXPECT_EQ(term.Rows(), honoured ? 25 : 24);
    // The blinking cell of 15 on 7, in column 71: it exists once the terminal has grown to 80
    // columns and reads as blank on one still 70 wide.
    EXPECT_EQ(term.Cell(19, 71).glyph, honoured ? "B" : " ");
  }
}

TEST(CellcheckSize, TooSmallATerminalIsRefusedUntouched) {
  e2e::PtyTerminal term(24, 80);
  e2e::RunOptions options;
  // One row more than the terminal has; the message names the size found, not the size wanted.
  options.args = {"--min=25x80"};
  ASSERT_TRUE(term.Start(CELLCHECK_PATH, options));
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitCode(), 1);
  EXPECT_NE(term.ScreenText().find("24 regels en 80 kolommen"), std::string::npos) << term.ScreenText();
  EXPECT_FALSE(term.AltScreen());
  ExpectModesBack(term);
}

}  // namespace
