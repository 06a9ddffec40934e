// The screen in words: each row of the text area as what it reads (drawing
// as blanks), the rows in boxes, the boxes in patches of one background,
// and a patch new when it reads otherwise than at the last present, where
// it stood then and, after a scroll, where its row came from.
#include "platform/pc/screen_reading.hpp"

#include <algorithm>
#include <array>

#include "platform/text/glyph_table.hpp"

namespace platform {

namespace {

// A rectangle of the screen, rows and columns from 1.
struct Area {
  int top, left, bottom, right;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// A row of a box: the row and its columns, counted from 0 at the area's left.
struct Piece {
  int row, first, last;
};

constexpr std::array<unsigned char, 11> kArrows{0x10, 0x11, 0x12, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1D, 0x1E, 0x1F};
// The frame glyphs with a line from the top of the cell to its bottom.
constexpr std::array<unsigned char, 16> kVerticalLines{0xB3, 0xB4, 0xB5, 0xB6, 0xB9, 0xBA, 0xC3, 0xC5,
                                                       0xC6, 0xC7, 0xCC, 0xCE, 0xD7, 0xD8, 0xDD, 0xDE};

bool IsDrawing(unsigned char ch) {
  return (ch >= 0xB0 && ch <= 0xDF) || ch == 0xFE || ch == 0xF9 || ch == 0xFA ||
         std::find(kArrows.begin(), kArrows.end(), ch) != kArrows.end();
}

bool IsVerticalLine(unsigned char ch) {
  return std::find(kVerticalLines.begin(), kVerticalLines.end(), ch) != kVerticalLines.end();
}

// A sign that may stand three times in a row in a text: letters, digits and
// the stops ("...", "!!!").
bool IsWordSign(unsigned char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '.' || ch == '!' ||
         ch == '?' || (ch >= 0x80 && ch <= 0xA8) || (ch >= 0xE0 && ch <= 0xEE);
}

bool IsBlankLine(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The hints' rectangle, or the whole screen.
Area Rectangle(const VideoMemory& video) {
  const ReadingHints& h = video.Reading();
  if (h.top >= 1 && h.left >= 1 && h.top <= h.bottom && h.left <= h.right && h.bottom <= video.Rows() &&
      h.right <= video.Columns()) {
    return {h.top, h.left, h.bottom, h.right};
  }
  return {1, 1, video.Rows(), video.Columns()};
}

// The rectangle less the rows kept at its top (all of it when nothing would be left).
Area TextArea(const VideoMemory& video) {
  Area area = Rectangle(video);
  const int kept = std::max(video.Reading().rowsKept, 0);
  if (area.top + kept <= area.bottom) area.top += kept;
  return area;
}

// What row reads between columns left and right: drawing, and a run of
// three or more of one sign standing alone ("====", not "--->"), as blanks.
std::string ReadableRow(const VideoMemory& video, int row, int left, int right) {
  std::string out;
  for (int column = left; column <= right; ++column) {
    const unsigned char ch = video.At(row, column).ch;
    out += GlyphOf(ch) == U' ' || IsDrawing(ch) ? ' ' : static_cast<char>(ch);
  }
  for (std::size_t i = 0; i < out.size();) {
    std::size_t j = i;
    while (j < out.size() && out[j] == out[i]) ++j;
    const bool alone = (i == 0 || out[i - 1] == ' ') && (j == out.size() || out[j] == ' ');
    if (j - i >= 3 && alone && out[i] != ' ' && !IsWordSign(static_cast<unsigned char>(out[i]))) {
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(j), ' ');
    }
    i = j;
  }
  return out;
}

// The area's rows as they read; blank rows where video is of another size than shape.
std::vector<std::string> ReadableRows(const VideoMemory& video, const VideoMemory& shape, const Area& area) {
  const bool same = video.Rows() == shape.Rows() && video.Columns() == shape.Columns();
  std::vector<std::string> rows;
  for (int row = area.top; row <= area.bottom; ++row) {
    rows.push_back(same ? ReadableRow(video, row, area.left, area.right)
                        : std::string(static_cast<std::size_t>(area.Width()), ' '));
  }
  return rows;
}

// How many rows the text area scrolled from before to now (> 0 up), found
// as the shift under which the most rows that hold text are the same, and
// at least half of those that could be (a line that happens to stand on
// both screens is no scroll); 0 when none explains more than standing
// still does.
int ScrollBetween(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  const int height = static_cast<int>(now.size());
  auto same = [&](int shift) {
    int count = 0;
    for (int r = std::max(0, -shift); r < height && r + shift < height; ++r) {
      const std::string& text = now[static_cast<std::size_t>(r)];
      if (!IsBlankLine(text) && text == before[static_cast<std::size_t>(r + shift)]) ++count;
    }
    return count;
  };
  // The rows of now that hold text and have a row before under shift.
  auto could = [&](int shift) {
    int count = 0;
    for (int r = std::max(0, -shift); r < height && r + shift < height; ++r) {
      if (!IsBlankLine(now[static_cast<std::size_t>(r)])) ++count;
    }
    return count;
  };
  int best = 0;
  int bestCount = same(0);
  for (int k = 1; k < height; ++k) {
    for (const int shift : {k, -k}) {
      const int count = same(shift);
      if (count > bestCount && 2 * count >= could(shift)) {
        best = shift;
        bestCount = count;
      }
    }
  }
  return best;
}

// The columns of a row (from 0) that lie in a gap between boxes: from a
// vertical line to the next one with nothing readable between them.
std::vector<bool> GapColumns(const VideoMemory& video, int row, const Area& area, const std::string& text) {
  std::vector<bool> gap(static_cast<std::size_t>(area.Width()), false);
  int previous = -1;
  for (int c = 0; c < area.Width(); ++c) {
    if (!IsVerticalLine(video.At(row, area.left + c).ch)) continue;
    if (previous >= 0 && IsBlankLine(std::string_view(text).substr(static_cast<std::size_t>(previous + 1),
                                                                   static_cast<std::size_t>(c - previous - 1)))) {
      std::fill(gap.begin() + previous, gap.begin() + c + 1, true);
    }
    previous = c;
  }
  return gap;
}

// The column ranges between gaps that hold text in any of rows [first, last].
std::vector<std::pair<int, int>> Boxes(const std::vector<bool>& gap, const std::vector<std::string>& rows, int first,
                                       int last) {
  std::vector<std::pair<int, int>> boxes;
  const int width = static_cast<int>(gap.size());
  for (int c = 0; c < width;) {
    if (gap[static_cast<std::size_t>(c)]) {
      ++c;
      continue;
    }
    int end = c;
    while (end + 1 < width && !gap[static_cast<std::size_t>(end + 1)]) ++end;
    for (int r = first; r <= last; ++r) {
      const std::string_view cut = std::string_view(rows[static_cast<std::size_t>(r)])
                                       .substr(static_cast<std::size_t>(c), static_cast<std::size_t>(end - c + 1));
      if (!IsBlankLine(cut)) {
        boxes.emplace_back(c, end);
        break;
      }
    }
    c = end + 1;
  }
  return boxes;
}

std::vector<bool> Both(const std::vector<bool>& a, const std::vector<bool>& b) {
  std::vector<bool> both(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) both[i] = a[i] && b[i];
  return both;
}

// The area's rows as pieces in reading order: a row alone where no boxes
// stand side by side, else each box of a run of rows that share the gaps
// between them, top to bottom, one box after the other.
std::vector<Piece> ReadingOrder(const VideoMemory& video, const Area& area, const std::vector<std::string>& rows) {
  std::vector<Piece> pieces;
  const int height = area.Height();
  for (int r = 0; r < height;) {
    std::vector<bool> gap = GapColumns(video, area.top + r, area, rows[static_cast<std::size_t>(r)]);
    int last = r;
    if (Boxes(gap, rows, r, r).size() >= 2) {
      while (last + 1 < height) {
        std::vector<bool> shared =
            Both(gap, GapColumns(video, area.top + last + 1, area, rows[static_cast<std::size_t>(last + 1)]));
        if (Boxes(shared, rows, r, last + 1).size() < 2) break;
        gap = std::move(shared);
        ++last;
      }
    } else {
      gap.assign(gap.size(), false);
    }
    for (const auto& [first, end] : Boxes(gap, rows, r, last)) {
      for (int row = r; row <= last; ++row) pieces.push_back({row, first, end});
    }
    r = last + 1;
  }
  return pieces;
}

// True when now[first, last] holds something to read and reads otherwise
// than other there: text written anew, also where it is shorter than before
// (the steps of a wipe that take text away are never said, as the screen
// is said only once it stands still).
bool Changed(const std::string& now, const std::string& other, int first, int last) {
  const auto at = static_cast<std::size_t>(first);
  const auto count = static_cast<std::size_t>(last - first + 1);
  const std::string_view cut = std::string_view(now).substr(at, count);
  return !IsBlankLine(cut) && cut != std::string_view(other).substr(at, count);
}

// What came new in piece: its patches of one background that changed since
// before (the same row, and the row it scrolled from, if any).
std::string NewInPiece(const VideoMemory& now, const Area& area, const Piece& piece, const std::string& text,
                       const std::string& same, const std::string* scrolled) {
  std::string out;
  int lastTaken = -2;
  for (int c = piece.first; c <= piece.last;) {
    const int background = AttrBackground(now.At(area.top + piece.row, area.left + c).attr);
    int end = c;
    while (end + 1 <= piece.last &&
           AttrBackground(now.At(area.top + piece.row, area.left + end + 1).attr) == background) {
      ++end;
    }
    if (Changed(text, same, c, end) && (scrolled == nullptr || Changed(text, *scrolled, c, end))) {
      if (!out.empty() && c != lastTaken + 1) out += ' ';
      out.append(text, static_cast<std::size_t>(c), static_cast<std::size_t>(end - c + 1));
      lastTaken = end;
    }
    c = end + 1;
  }
  return Trimmed(out);
}

// text with the focus row's line number before it, where the rows are numbered.
std::string WithLineNumber(const VideoMemory& video, int row, std::string text) {
  const ReadingHints& h = video.Reading();
  if (h.numberedRow <= 0) return text;
  const long number = h.firstNumber + (row - h.numberedRow);
  return number >= 1 ? std::to_string(number) + ": " + text : text;
}

}  // namespace

std::vector<std::string> NewTextLines(const VideoMemory& before, const VideoMemory& now) {
  const Area area = TextArea(now);
  const std::vector<std::string> rows = ReadableRows(now, now, area);
  const std::vector<std::string> old = ReadableRows(before, now, area);
  const int shift = ScrollBetween(old, rows);
  const int focus = now.Reading().focusRow;
  const int focusIndex = focus >= area.top && focus <= area.bottom ? focus - area.top : -1;
  std::vector<std::string> lines;
  bool focusSaid = false;
  for (const Piece& piece : ReadingOrder(now, area, rows)) {
    const int from = piece.row + shift;
    const bool moved = shift != 0 && from >= 0 && from < area.Height();
    const auto i = static_cast<std::size_t>(piece.row);
    std::string text =
        NewInPiece(now, area, piece, rows[i], old[i], moved ? &old[static_cast<std::size_t>(from)] : nullptr);
    if (text.empty()) continue;
    if (piece.row == focusIndex && !focusSaid) {
      text = WithLineNumber(now, focus, std::move(text));
      focusSaid = true;
    }
    lines.push_back(std::move(text));
  }
  const bool focusMoved = before.Reading().focusRow != focus || before.Rows() != now.Rows();
  if (focusIndex >= 0 && focusMoved && !focusSaid) {
    std::string text = Trimmed(rows[static_cast<std::size_t>(focusIndex)]);
    if (!text.empty()) lines.insert(lines.begin(), WithLineNumber(now, focus, std::move(text)));
  }
  return lines;
}

std::string MessageText(const VideoMemory& video) {
  const int row = video.Reading().messageRow;
  if (row < 1 || row > video.Rows()) return {};
  return Trimmed(ReadableRow(video, row, 1, video.Columns()));
}

std::vector<FrameRow> FrameRows(const VideoMemory& video) {
  const Area area = Rectangle(video);
  std::vector<FrameRow> frame;
  for (int row = 1; row <= video.Rows(); ++row) {
    if ((row >= area.top && row <= area.bottom) || row == video.Reading().messageRow) continue;
    const std::string text = ReadableRow(video, row, 1, video.Columns());
    FrameRow fields{row, row < area.top, {}};
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;) {
      std::size_t end = text.find("  ", at);
      if (end == std::string::npos) end = text.size();
      fields.fields.push_back(Trimmed(std::string_view(text).substr(at, end - at)));
      at = text.find_first_not_of(' ', end);
    }
    if (!fields.fields.empty()) frame.push_back(std::move(fields));
  }
  return frame;
}

bool OnlyTypedInto(std::string_view before, std::string_view now) {
  if (before.empty() || now.empty() || before == now) return false;
  return now.starts_with(before) || before.starts_with(now);
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace platform
