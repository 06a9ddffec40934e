// The plain lines of a framed text as a reader goes through it: the title
// once above the first screen, the status's changed fields below each
// step, a prompt left open and typed into, a question ended by its answer,
// a notice as a line, the found line with its number; in the terminal's
// character set, with line feeds and backspaces only.
#include "platform/terminal/plain_lines.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr std::uint8_t kText = 0x3E;

void Put(VideoMemory& video, int row, int column, std::string_view text, std::uint8_t attr = kText) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    video.At(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]), attr};
  }
}

// "Regel " and n (as a builder: GCC 12 warns wrongly about a literal plus a string at -O3).
std::string Line(int n, std::string_view after = {}) {
  std::string text = "Regel ";
  text += std::to_string(n);
  text += after;
  return text;
}

// The viewer's screen from line first: title, text rows 2-24, status or a message on row 25.
VideoMemory Screen(int first, std::string_view bottom = {}, bool message = false) {
  VideoMemory video(25, 80);
  Put(video, 1, 1, "\xD5\xCD [F1-Help]   TAVREX   [Esc-Einde] \xCD\xB8");
  for (int row = 2; row <= 24; ++row) Put(video, row, 2, Line(first + row - 2));
  if (bottom.empty()) {
    std::string status = "LES3.TXT   Regel: ";
    status += std::to_string(first) + " - " + std::to_string(first + 22) + "   Kol: 1";
    Put(video, 25, 3, status);
  } else {
    Put(video, 25, 2, bottom);
  }
  video.Reading() = {.top = 2, .left = 2, .bottom = 24, .right = 79, .messageRow = message ? 25 : 0,
                     .numberedRow = 2, .firstNumber = first};
  return video;
}

std::string Rows(int first, int last) {
  std::string out;
  for (int n = first; n <= last; ++n) out += Line(n, "\n");
  return out;
}

TEST(PlainLines, AReaderGoesThroughAText) {
  PlainLines lines;
  const VideoMemory blank(25, 80);
  EXPECT_EQ(lines.Next(blank, Screen(1), std::nullopt),
            "[F1-Help], TAVREX, [Esc-Einde]\n" + Rows(1, 23) + "LES3.TXT, Regel: 1 - 23, Kol: 1\n");
  EXPECT_EQ(lines.Next(Screen(1), Screen(24), kKeyPgDn), Rows(24, 46) + "Regel: 24 - 46\n");
  EXPECT_EQ(lines.Next(Screen(24), Screen(25), kKeyDown), Rows(47, 47) + "Regel: 25 - 47\n");
  // A prompt stays open and follows the keys typed into it.
  const VideoMemory prompt = Screen(25, "Zoek: ci", true);
  EXPECT_EQ(lines.Next(Screen(25), prompt, CharKey('i')), "Zoek: ci");
  const VideoMemory typed = Screen(25, "Zoek: circle", true);
  EXPECT_EQ(lines.Next(prompt, typed, CharKey('e')), "rcle");
  const VideoMemory erased = Screen(25, "Zoek: circ", true);
  EXPECT_EQ(lines.Next(typed, erased, kKeyBackspace), "\b \b\b \b");
  // A question after it; its answer is not on the screen, so it is written.
  const VideoMemory question = Screen(25, "Zowel hoofd- als kleine letters? [J]", true);
  EXPECT_EQ(lines.Next(erased, question, kKeyEnter), "\nZowel hoofd- als kleine letters? [J]");
  VideoMemory found = Screen(40);
  found.Reading().focusRow = 4;
  EXPECT_EQ(lines.Next(question, found, CharKey('j')),
            " j\n42: Regel 42\n" + Rows(48, 62) + "Regel: 40 - 62\n");
  // A notice, then the status as it was: nothing to write but the line's end.
  const VideoMemory notice = Screen(40, "Tekst niet gevonden. Druk een toets in...", true);
  EXPECT_EQ(lines.Next(Screen(40), notice, std::nullopt), "Tekst niet gevonden. Druk een toets in...");
  EXPECT_EQ(lines.Next(notice, Screen(40), kKeyEnter), "\n");
  EXPECT_EQ(lines.Close(), "");
}

TEST(PlainLines, AnOpenLineEndsBeforeTextAndAtTheEnd) {
  PlainLines lines;
  const VideoMemory loading = Screen(1, "Lezen LES3.TXT...", true);
  VideoMemory empty = loading;
  empty.Fill(2, 2, 24, 79, {' ', kText});
  EXPECT_EQ(lines.Next(VideoMemory(25, 80), empty, std::nullopt),
            "[F1-Help], TAVREX, [Esc-Einde]\nLezen LES3.TXT...");
  std::string ended = "\n";  // the message's line ends before the rows
  ended += Rows(1, 23);
  EXPECT_EQ(lines.Next(empty, loading, std::nullopt), ended);
  EXPECT_EQ(lines.Close(), "");
  const VideoMemory prompt = Screen(1, "Ga naar regel: 1", true);
  EXPECT_EQ(lines.Next(loading, prompt, std::nullopt), "Ga naar regel: 1");
  EXPECT_EQ(lines.Close(), "\n");
  // Forgotten, everything is written again.
  lines.Forget();
  EXPECT_EQ(lines.Next(VideoMemory(25, 80), Screen(1), std::nullopt),
            "[F1-Help], TAVREX, [Esc-Einde]\n" + Rows(1, 23) + "LES3.TXT, Regel: 1 - 23, Kol: 1\n");
}

TEST(PlainLines, TheTextIsWrittenInTheTerminalsSet) {
  VideoMemory video(25, 80);
  Put(video, 3, 1, "Kopi\x89ren \x01 \x1B[2J");  // ë, ☺, and an escape byte (its arrow is drawing)
  PlainLines utf8;
  EXPECT_EQ(utf8.Next(VideoMemory(25, 80), video, std::nullopt), "Kopiëren ☺  [2J\n");
  PlainLines latin1(Charset::Named("ISO-8859-1"));
  EXPECT_EQ(latin1.Next(VideoMemory(25, 80), video, std::nullopt).substr(0, 8), "Kopi\xEBren");
}

}  // namespace
}  // namespace platform
