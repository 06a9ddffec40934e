// What a program says of its screen for the displays that read it out
// rather than show it (a screen reader's live region in the page, the plain
// terminal): where its text stands, where it talks to the user, which row it
// points at, and which line of its text a row shows. Plain data that video
// memory carries with its cells, so a present hands both over together; a
// program that says nothing has the whole screen read as its text.
#pragma once

namespace platform {

struct ReadingHints {
  // The rectangle of the program's text (its window's interior); the rows
  // and columns around it are its frame (titles, the status line). All 0:
  // the whole screen is text.
  int top = 0, left = 0, bottom = 0, right = 0;
  // Rows at the top of the rectangle that hold no text and no frame to
  // read (a ruler over the text).
  int rowsKept = 0;
  // The row outside the text on which a message or a question to the user
  // stands now; 0: none (that row then shows the program's status, if any).
  int messageRow = 0;
  // The row the program points the user to now: a found line, the chosen
  // entry of a list; 0: none.
  int focusRow = 0;
  // Screen row numberedRow shows line firstNumber of the text and the rows
  // below it the lines after it; 0: the rows are no numbered lines.
  int numberedRow = 0;
  long firstNumber = 0;

  friend bool operator==(const ReadingHints&, const ReadingHints&) = default;
};

}  // namespace platform
