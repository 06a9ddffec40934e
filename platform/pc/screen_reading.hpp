// The screen in words, for the displays that say it rather than show it (a
// screen reader's live region in the page, the plain terminal), decided
// from the cells and the reading hints alone, the same way for every
// program:
// - the text area (the hints' rectangle, else the whole screen) is read row
//   by row; boxes that stand side by side (two vertical frame lines with
//   nothing to read between them part them) are read one after the other,
//   each from top to bottom;
// - drawing is no text: frame and block glyphs, arrows and triangles, the
//   dots of a ruler, and a run of three or more of one sign standing alone
//   (a line of "=", "≡≡≡" beside a title) read as blanks;
// - what came new between two presents is the text that reads otherwise: a
//   patch of one background colour in a row of a box that holds something
//   to read and changed counts whole (a notice laid over a picture is its
//   own words); blanks and drawing are no news, and rows that only moved
//   with a scroll of the text area are not new;
// - the focus row is said first when the focus moved to it, with its line
//   number where the rows are numbered lines.
// Texts are code page 437; each display writes them in its own way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/video_memory.hpp"

namespace platform {

// The text that came new on now since before, in reading order: one line a
// row of a box, trimmed, its inner blanks kept. Video memory of another size
// counts as blank.
std::vector<std::string> NewTextLines(const VideoMemory& before, const VideoMemory& now);

// The message or question on video's message row, trimmed; empty when none stands.
std::string MessageText(const VideoMemory& video);

// A frame row (outside the text area, not the message row) that holds
// something to read, as its fields: the runs that two or more blanks part.
struct FrameRow {
  int row = 0;
  bool aboveText = false;  // above the text area (a title), else below it (a status)
  std::vector<std::string> fields;
};
std::vector<FrameRow> FrameRows(const VideoMemory& video);

// True when now is before with characters typed at its end or taken from
// it (an entry field as the user types): no news to a reader who hears the
// keys typed.
bool OnlyTypedInto(std::string_view before, std::string_view now);

// text with each run of blanks as one blank.
std::string CollapseBlanks(std::string_view text);

}  // namespace platform
