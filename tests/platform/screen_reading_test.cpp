// The screen in words: what came new between two presents of a framed
// text (a page, a step either way, a window over it, a wipe, a notice laid
// over a picture), boxes side by side read one after the other, drawing
// left out, the focus row said first with its line number, and the message
// row and the frame rows read apart from the text, a ruler neither.
#include "platform/pc/screen_reading.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

constexpr std::uint8_t kText = 0x3E;
constexpr std::uint8_t kFrame = 0x1C;

void Put(VideoMemory& video, int row, int column, std::string_view text, std::uint8_t attr = kText) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    video.At(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]), attr};
  }
}

// A 25-row screen framed as the viewer frames it: a title on row 1, the
// status on row 25, the text area between, rows of text from line first.
VideoMemory Framed(int first) {
  VideoMemory video(25, 80);
  video.Fill(1, 1, 25, 80, {' ', kText});
  Put(video, 1, 1, "\xD5\xCD\xCD[F1-Help]\xCD\xCD\xCD\xB8", kFrame);
  for (int row = 2; row <= 24; ++row) {
    Put(video, row, 1, "\xB3", kFrame);
    Put(video, row, 80, "\xB3", kFrame);
    Put(video, row, 2, "Regel " + std::to_string(first + row - 2) + " van de tekst");
  }
  Put(video, 25, 3, "LES3.TXT      Regel: " + std::to_string(first) + " - " + std::to_string(first + 22), kFrame);
  video.Reading() = {.top = 2, .left = 2, .bottom = 24, .right = 79, .numberedRow = 2, .firstNumber = first};
  return video;
}

TEST(ScreenReading, AFirstScreenAndAPageAreTheirTextRowsOnly) {
  const VideoMemory blank(25, 80);
  const Lines first = NewTextLines(blank, Framed(1));
  ASSERT_EQ(first.size(), 23u);
  EXPECT_EQ(first.front(), "Regel 1 van de tekst");
  EXPECT_EQ(first.back(), "Regel 23 van de tekst");
  const Lines page = NewTextLines(Framed(1), Framed(24));
  ASSERT_EQ(page.size(), 23u);
  EXPECT_EQ(page.front(), "Regel 24 van de tekst");
  // A row written anew shorter than the one before is new all the same.
  VideoMemory longer(25, 80);
  VideoMemory shorter(25, 80);
  Put(longer, 3, 1, "Regel 25  ");
  Put(shorter, 3, 1, "Regel 2   ");
  EXPECT_EQ(NewTextLines(longer, shorter), Lines{"Regel 2"});
  // The same screen again says nothing; video memory of another size counts as blank.
  EXPECT_TRUE(NewTextLines(Framed(1), Framed(1)).empty());
  EXPECT_EQ(NewTextLines(VideoMemory(24, 80), Framed(1)).size(), 23u);
}

TEST(ScreenReading, AStepSaysTheRowThatCameIn) {
  EXPECT_EQ(NewTextLines(Framed(1), Framed(2)), Lines{"Regel 24 van de tekst"});
  // A line that stands on two pages in other rows is no scroll.
  VideoMemory before = Framed(1);
  VideoMemory after = Framed(24);
  Put(before, 14, 2, "30 NEXT I            ");
  Put(after, 6, 2, "30 NEXT I            ");
  const Lines page = NewTextLines(before, after);
  ASSERT_EQ(page.size(), 23u);
  EXPECT_EQ(page[4], "30 NEXT I");
  EXPECT_EQ(NewTextLines(Framed(2), Framed(1)), Lines{"Regel 1 van de tekst"});
  EXPECT_EQ(NewTextLines(Framed(1), Framed(4)),
            (Lines{"Regel 24 van de tekst", "Regel 25 van de tekst", "Regel 26 van de tekst"}));
}

TEST(ScreenReading, DrawingIsNoText) {
  VideoMemory video = Framed(1);
  video.Fill(2, 2, 5, 79, {' ', kText});
  Put(video, 2, 2, "VOORWOORD");
  Put(video, 3, 2, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD");                        // a heading's double line
  Put(video, 4, 2, "\xF0\xF0\xF0  Een uitgave  \xF0\xF0\xF0  ----  ==  ok...  ");  // ornaments, two signs stay
  Put(video, 5, 2,
      "000\xF9\xF9\xF9\x1F\xF9\xF9\xF9"
      "010\xF9\xF9\xF9\x1F");  // a ruler's dots and triangles
  const Lines lines = NewTextLines(VideoMemory(25, 80), video);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "VOORWOORD");
  EXPECT_EQ(CollapseBlanks(lines[1]), "Een uitgave == ok...");
  EXPECT_EQ(lines[2], "000       010");
}

TEST(ScreenReading, AWindowOverTheTextSaysItsOwnLines) {
  VideoMemory help = Framed(1);
  Put(help, 3, 16, "\xDA\xC4\xC4 Commando's \xC4\xC4\xBF", kFrame);
  Put(help, 4, 16, "\xB3 Omhoog      Pijl omhoog\xB3", kFrame);
  Put(help, 4, 17, " Omhoog      Pijl omhoog");
  for (int row = 4; row <= 24; ++row) help.At(row, 42).attr = 0x07;  // the shadow over the text
  EXPECT_EQ(NewTextLines(Framed(1), help), (Lines{"Commando's", "Omhoog      Pijl omhoog"}));
  // Blanks over text in a colour of their own (a wipe) are no news.
  VideoMemory wiped = Framed(1);
  wiped.Fill(2, 10, 24, 79, {' ', 0x10});
  EXPECT_TRUE(NewTextLines(Framed(1), wiped).empty());
}

// A picture in yellow on blue with a notice in white on black laid over
// part of it: only the notice's words are new.
TEST(ScreenReading, ANoticeLaidOverAPictureIsItsOwnWords) {
  VideoMemory picture(25, 80);
  picture.Fill(1, 1, 25, 80, {' ', 0x1E});
  Put(picture, 12, 5, "\xDB\xDB   PERSONAL COMPUTER VARNIMODE", 0x1E);
  VideoMemory notice = picture;
  Put(notice, 12, 10, "  Deze programmadiskette  ", 0x0F);
  EXPECT_EQ(NewTextLines(picture, notice), Lines{"Deze programmadiskette"});
}

// Two boxes side by side, as the title panel stands: the left one top to
// bottom, then the right one, also past a row where only one holds text.
TEST(ScreenReading, BoxesSideBySideAreReadOneAfterTheOther) {
  VideoMemory panel(25, 80);
  const char* left[] = {"In dit nummer:", "\xFB Fractale", "  landschappen", "\xFB Klok"};
  const char* right[] = {"QEL is een", "PC-magazine", "\xC4\xC4\xC4\xC4\xC4", "Prijs"};
  for (int i = 0; i < 4; ++i) {
    Put(panel, 10 + i, 1, "\xDD\xB3                    \xB3 \xB3                    \xB3\xDE", 0x2E);
    Put(panel, 10 + i, 3, left[i], 0x2F);
    Put(panel, 10 + i, 26, right[i], 0x2F);
  }
  Put(panel, 12, 25, "\xC3", 0x2E);
  Put(panel, 12, 46, "\xB4", 0x2E);
  Put(panel, 20, 3, "Toets <Enter --->", 0x8F);
  EXPECT_EQ(NewTextLines(VideoMemory(25, 80), panel),
            (Lines{"In dit nummer:", "\xFB Fractale", "landschappen", "\xFB Klok", "QEL is een", "PC-magazine", "Prijs",
                   "Toets <Enter --->"}));
  // A table's lines with text between them stay rows.
  VideoMemory table(25, 80);
  Put(table, 2, 1, "\xB3 Naam \xB3 Prijs \xB3");
  Put(table, 3, 1, "\xB3 Klok \xB3 12,50 \xB3");
  EXPECT_EQ(NewTextLines(VideoMemory(25, 80), table), (Lines{"Naam   Prijs", "Klok   12,50"}));
}

TEST(ScreenReading, TheFocusIsSaidFirstWithItsLineNumber) {
  // A hit marked on a row already in view: that row, numbered.
  VideoMemory hit = Framed(10);
  Put(hit, 4, 2, "Regel", 0x4F);
  hit.Reading().focusRow = 4;
  EXPECT_EQ(NewTextLines(Framed(10), hit), Lines{"12: Regel 12 van de tekst"});
  // A view that moved with it: the found row first, then what came in.
  VideoMemory moved = Framed(12);
  moved.Reading().focusRow = 3;
  EXPECT_EQ(NewTextLines(Framed(10), moved),
            (Lines{"13: Regel 13 van de tekst", "Regel 33 van de tekst", "Regel 34 van de tekst"}));
  // A list's chosen entry moving down, without numbered rows.
  VideoMemory list(25, 80);
  Put(list, 5, 3, "1. VOORWOORD");
  Put(list, 6, 3, "2. FRACTALEN");
  list.Reading().focusRow = 5;
  VideoMemory next = list;
  next.Reading().focusRow = 6;
  EXPECT_EQ(NewTextLines(list, next), Lines{"2. FRACTALEN"});
  EXPECT_TRUE(NewTextLines(next, next).empty());
}

TEST(ScreenReading, TheMessageRowAndTheFrameRowsStandApart) {
  VideoMemory video = Framed(1);
  EXPECT_EQ(MessageText(video), "");
  const std::vector<FrameRow> frame = FrameRows(video);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].row, 1);
  EXPECT_EQ(frame[0].fields, Lines{"[F1-Help]"});
  EXPECT_EQ(frame[1].fields, (Lines{"LES3.TXT", "Regel: 1 - 23"}));
  video.Fill(25, 2, 25, 79, {' ', kFrame});
  Put(video, 25, 2, "Zoek: circle", kFrame);
  video.Reading().messageRow = 25;
  EXPECT_EQ(MessageText(video), "Zoek: circle");
  EXPECT_EQ(FrameRows(video).size(), 1u);
  // A ruler over the text, its row kept from reading, is neither text nor frame.
  VideoMemory ruler = Framed(1);
  Put(ruler, 2, 2, "000\xF9\xF9\xF9\x1F\xF9\xF9\xF9" "010\xF9\xF9\xF9\x1F", 0x1F);
  ruler.Reading().rowsKept = 1;
  EXPECT_TRUE(NewTextLines(Framed(1), ruler).empty());
  EXPECT_EQ(FrameRows(ruler).size(), 2u);
  // Without a text area the whole screen is text, and nothing is frame.
  EXPECT_TRUE(FrameRows(VideoMemory(25, 80)).empty());
}

}  // namespace
}  // namespace platform
