// tavrex on ANSI pictures end to end, in a pseudo-terminal behind a terminal
// emulator: what the emulated terminal shows, held cell by cell (glyph,
// colours, blink) against the ANSI driver's canvas, as the keys move the
// picture; iCE colours as bright backgrounds; no sequence of the file ever
// reaching the terminal; --text showing the bytes as the viewer always did;
// the disk's menu listing a picture and opening it in the art view; the
// text out of a picture in its colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art_file.hpp"
#include "platform/text/glyph_table.hpp"
#include "rig/pty_terminal.hpp"
#include "tests/support/art_files.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

// PC colour 0-7 as the terminal numbers it.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a terminal of 16 colours or more shows of a canvas cell, and where
// the terminal's cell differs from it (empty when it does not).
std::string Difference(const e2e::CellView& shown, platform::Cell cell, bool ice) {
  const bool bit7 = (cell.attr & 0x80) != 0;
  if (shown.glyph != platform::GlyphUtf8(cell.ch)) return "glyph " + shown.glyph;
  if (shown.fg != kAnsiOfPc[cell.attr & 7] + (cell.attr & 0x08)) return "foreground " + std::to_string(shown.fg);
  if (shown.bg != kAnsiOfPc[(cell.attr >> 4) & 7] + (ice && bit7 ? 8 : 0))
    return "background " + std::to_string(shown.bg);
  if (shown.blink != (!ice && bit7)) return shown.blink ? "blinks" : "does not blink";
  return {};
}

// The first cell of terminal rows 1 .. rows that differs from the canvas
// from its row top; empty when they all show it.
std::string FirstDifference(const e2e::PtyTerminal& term, const art::ArtPicture& picture, int top, int rows) {
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const int row = top + r - 1;
      const platform::Cell cell = row <= picture.canvas.Rows() ? picture.canvas.At(row, c) : platform::Cell{' ', 0x07};
      const std::string difference = Difference(term.Cell(r, c), cell, picture.iceColours);
      if (!difference.empty()) return "row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + difference;
    }
  }
  return {};
}

// Waits until the terminal shows the picture from its row top, cell for cell.
void ExpectShows(e2e::PtyTerminal& term, const art::ArtPicture& picture, int top, int rows, const std::string& when) {
  const bool shown =
      term.WaitFor([&](const e2e::PtyTerminal& t) { return FirstDifference(t, picture, top, rows).empty(); });
  EXPECT_TRUE(shown) << when << ": " << FirstDifference(term, picture, top, rows);
}

class TavrexArt : public ::testing::Test {
 protected:
  void View(std::vector<std::string> args, const std::string& waitFor) {
    e2e::RunOptions options;
    options.args = std::move(args);
    options.cwd = scratch.Path();
    options.unset = {"NO_COLOR", "COLORTERM", "TAVREX_RAM_BYTES"};
    ASSERT_TRUE(term.Start(TAVREX_EXE, options));
    ASSERT_TRUE(term.WaitForText(waitFor)) << term.ScreenText();
  }
  void EndWith(const char* key) {
    term.Press(key);
    ASSERT_TRUE(term.WaitForExit());
    EXPECT_EQ(term.ExitCode(), 0);
    EXPECT_FALSE(term.AltScreen());
    EXPECT_TRUE(term.CursorVisible());
  }
  test_support::ScratchDir scratch;
  e2e::PtyTerminal term{25, 80};
};

TEST_F(TavrexArt, TheTerminalShowsThePictureCellForCellThroughTheKeys) {
  const std::string bytes = test_support::ArtFile(test_support::ArtRows(60));
  scratch.Write("PROEF.ANS", bytes);
  const art::ArtPicture picture = art::DrawArt(bytes);
  View({"PROEF.ANS"}, "Proefplaat door de redaktie (QEL)");
  ExpectShows(term, picture, 1, 24, "at the start");
  term.Press("PgDn");
  ExpectShows(term, picture, 25, 24, "PgDn");
  term.Press("Down");
  ExpectShows(term, picture, 26, 24, "Down");
  term.Press("End");
  ExpectShows(term, picture, 37, 24, "End");
  term.Press("Tab");
  ASSERT_TRUE(
      term.WaitFor([](const e2e::PtyTerminal& t) { return t.RowText(25).find("Proefplaat") == std::string::npos; }));
  term.Press("End");
  ExpectShows(term, picture, 36, 25, "without the status line");
  term.Press("Up");
  ExpectShows(term, picture, 35, 25, "Up");
  // The sequences the driver skips were never sent: no report asked of the terminal, no screen switched.
  EXPECT_EQ(term.Output().find("\x1b[6n"), std::string::npos);
  EXPECT_EQ(term.Output().find("\x1b[1 q"), std::string::npos);
  EndWith("q");
}

TEST_F(TavrexArt, IceColoursAreBrightBackgroundsThatNeverBlink) {
  const std::string bytes = test_support::ArtFile("\x1B[5;44mHELDER\x1B[K\r\n\x1B[5;1;31;40mROOD", 80, true);
  scratch.Write("HELDER.ANS", bytes);
  const art::ArtPicture picture = art::DrawArt(bytes);
  ASSERT_TRUE(picture.iceColours);
  View({"HELDER.ANS"}, "HELDER");
  ExpectShows(term, picture, 1, 24, "iCE");
  EXPECT_EQ(term.Cell(1, 1).bg, 12);
  EndWith("Esc");
}

TEST_F(TavrexArt, WithTextTheViewerShowsTheBytesAndNeverTheSauce) {
  scratch.Write("PROEF.ANS", test_support::ArtFile(test_support::ArtRows(3)));
  View({"--text", "PROEF.ANS"}, "Totaal:");
  EXPECT_EQ(term.Cell(2, 2).glyph, "←");
  EXPECT_EQ(term.ScreenText().find("SAUCE00"), std::string::npos);
  EXPECT_EQ(term.Output().find("\x1b[6n"), std::string::npos);
  EndWith("Esc");
}

TEST_F(TavrexArt, TheMenuListsAPictureAndOpensItInTheArtView) {
  const std::string bytes = test_support::ArtFile(test_support::ArtRows(30), 80, false, "Het QEL-logo");
  scratch.Write("LOGO.ANS", bytes);
  scratch.Write("TEKST.TXT", "Een tekst\r\n");
  const art::ArtPicture picture = art::DrawArt(bytes);
  e2e::RunOptions options;
  options.cwd = scratch.Path();
  options.env = {"PATH=/usr/bin:/bin"};  // the tavrex beside the menu
  options.unset = {"NO_COLOR", "COLORTERM"};
  ASSERT_TRUE(term.Start(QEL_MENU_EXE, options));
  ASSERT_TRUE(term.WaitForText("Het QEL-logo")) << term.ScreenText();
  term.Press("1");
  ASSERT_TRUE(term.WaitForText("Het QEL-logo door de redaktie (QEL)")) << term.ScreenText();
  ExpectShows(term, picture, 1, 24, "opened from the menu");
  term.Press("q");
  ASSERT_TRUE(term.WaitForText("Esc of q: stoppen")) << term.ScreenText();
  EndWith("q");
}

// The picture in UTF-8 for a terminal, as a page, and without colours for
// NO_COLOR; nothing of the file's own sequences goes out.
TEST_F(TavrexArt, TheTextOutWritesThePictureInItsColours) {
  const std::string bytes = test_support::ArtFile(test_support::ArtRows(12));
  const std::string file = scratch.Write("PROEF.ANS", bytes);
  const art::ArtPicture picture = art::DrawArt(bytes);
  const test_support::ProcessResult utf8 = test_support::RunProcess({TAVREX_EXE, "--utf8", file});
  EXPECT_EQ(utf8.exitCode, 0) << utf8.err;
  EXPECT_EQ(std::count(utf8.out.begin(), utf8.out.end(), '\n'), picture.canvas.Rows());
  EXPECT_TRUE(utf8.out.starts_with("\x1b[0;")) << utf8.out.substr(0, 40);
  EXPECT_TRUE(utf8.out.ends_with("\x1b[0m\n"));
  EXPECT_EQ(utf8.out.find("\x1b[6n"), std::string::npos);
  EXPECT_EQ(utf8.out.find("SAUCE"), std::string::npos);
  const test_support::ProcessResult page = test_support::RunProcess({TAVREX_EXE, "--html", file});
  EXPECT_EQ(page.exitCode, 0) << page.err;
  EXPECT_NE(page.out.find("<span class=\"f"), std::string::npos);
  const test_support::ProcessResult plain = test_support::RunProcess({TAVREX_EXE, "--utf8", file}, {}, {"NO_COLOR=1"});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
  EXPECT_TRUE(plain.out.starts_with("█▄▀░▒▓ Rij 1 * ☺♥♫\n")) << plain.out.substr(0, 60);
}

}  // namespace
