// The terminal presenter against a terminal emulator (libvterm): whatever
// cells change, whatever is filled or scrolled, wherever the cursor goes,
// whenever the terminal is resized or taken by another program, after each
// frame the emulated screen shows video memory in every cell it has room
// for, on every kind of terminal and character set. Video memory follows the
// terminal's size (the viewer) or keeps its own (the intro's 80 x 25).
// Input: one byte choosing the terminal, two for its size, then the steps,
// each a byte for its kind and the bytes of its values.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "tests/platform/emulated_screen.hpp"

namespace {

using platform::Cell;
using platform::testing_support::Emulator;

// A terminal and the set the programs write in; the emulated terminal shows
// its bytes in terminalSet (a PC console shows code page 437 above ASCII).
struct Setup {
  const char* term;
  const char* codeset;
  const char* terminalSet;
};

const Setup kSetups[] = {
    {"xterm-256color", "UTF-8", "UTF-8"},   {"xterm", "UTF-8", "UTF-8"},
    {"screen", "UTF-8", "UTF-8"},           {"vt100", "UTF-8", "UTF-8"},
    {"ansi", "UTF-8", "UTF-8"},             {"linux", "UTF-8", "UTF-8"},
    {"xterm-256color", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
    {"xterm", "ISO-8859-1", "ISO-8859-1"},  {"screen", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
    {"vt100", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
    {"linux", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
    {"ansi", "ANSI_X3.4-1968", "CP437"},
};
constexpr int kSetupCount = static_cast<int>(sizeof kSetups / sizeof kSetups[0]);

const platform::TerminalCapabilities& CapabilitiesOf(int setup) {
  static const std::vector<platform::TerminalCapabilities> all = [] {
    std::vector<platform::TerminalCapabilities> loaded;
    for (const Setup& s : kSetups) {
      platform::TerminalCapabilities caps;
      std::string error;
      if (!platform::LoadTerminalCapabilities(s.term, caps, error)) fuzz::Fail(std::string(s.term) + ": " + error);
      loaded.push_back(std::move(caps));
    }
    return loaded;
  }();
  return all[static_cast<std::size_t>(setup)];
}

struct Rectangle {
  int top, left, bottom, right;
};

class Run {
 public:
  // fixedVideo: video memory stays 25 x 80 whatever the terminal's size.
  Run(int setup, bool monochrome, int rows, int columns, bool fixedVideo)
      : setup_(kSetups[setup]),
        caps_(CapabilitiesOf(setup)),
        charset_(platform::Charset::Named(setup_.codeset)),
        video_(fixedVideo ? 25 : rows, fixedVideo ? 80 : columns),
        presenter_(caps_, monochrome || caps_.colors < 8, rows, columns, charset_),
        emulator_(rows, columns, setup_.terminalSet),
        pcFont_(std::string(setup_.terminalSet) == "CP437"),
        fixedVideo_(fixedVideo),
        rows_(rows),
        columns_(columns) {
    presenter_.Follow(video_);
  }

  void Step(fuzz::FuzzInput& input) {
    switch (input.Byte() % 8) {
      case 0:
      case 1:
        for (int n = input.Between(1, 16); n > 0; --n) video_.At(Row(input), Column(input)) = AnyCell(input);
        break;
      case 2: {
        const Rectangle r = AnyRectangle(input);
        video_.Fill(r.top, r.left, r.bottom, r.right, AnyCell(input));
        break;
      }
      case 3: {
        const Rectangle r = AnyRectangle(input);
        video_.Scroll(r.top, r.left, r.bottom, r.right, input.Between(-4, 4), AnyCell(input));
        break;
      }
      case 4:
        video_.SetCursor(Row(input), Column(input));
        video_.SetCursorVisible(input.Byte() % 3 != 0);
        break;
      case 5: presenter_.Invalidate(); break;
      case 6: Resize(input.Between(1, 40), input.Between(2, 100)); break;
      default: break;  // a frame with nothing new
    }
    Present();
  }

 private:
  int Row(fuzz::FuzzInput& input) const { return input.Between(1, video_.Rows()); }
  int Column(fuzz::FuzzInput& input) const { return input.Between(1, video_.Columns()); }
  static Cell AnyCell(fuzz::FuzzInput& input) { return Cell{input.Byte(), input.Byte()}; }
  Rectangle AnyRectangle(fuzz::FuzzInput& input) const {
    const int top = Row(input), left = Column(input);
    return {top, left, input.Between(top, video_.Rows()), input.Between(left, video_.Columns())};
  }

  void Resize(int rows, int columns) {
    if (!fixedVideo_) video_.Resize(rows, columns);
    presenter_.SetDisplaySize(rows, columns);
    emulator_.Resize(rows, columns);
    rows_ = rows;
    columns_ = columns;
  }

  // What the terminal has room for: video memory's top left part.
  platform::VideoMemory Shown() const {
    const int rows = std::min(rows_, video_.Rows()), columns = std::min(columns_, video_.Columns());
    platform::VideoMemory shown(rows, columns);
    shown.CopyIn(1, 1, rows, columns, video_.CopyOut(1, 1, rows, columns));
    shown.SetCursor(std::min(video_.CursorRow(), rows), std::min(video_.CursorColumn(), columns));
    shown.SetCursorVisible(video_.CursorVisible() && video_.CursorRow() <= rows && video_.CursorColumn() <= columns);
    return shown;
  }

  void Present() {
    const std::string frame = presenter_.Frame(video_);
    fuzz::Expect(frame.find("$<") == std::string::npos, "padding sent as text");
    fuzz::Expect(presenter_.PendingScrolls() == 0, "a scroll left pending");
    emulator_.Feed(frame);
    const platform::VideoMemory shown = Shown();
    const std::string difference =
        platform::testing_support::ScreenDifference(emulator_, presenter_, shown, charset_, pcFont_);
    fuzz::Expect(difference.empty(), std::string(setup_.term) + " in " + setup_.codeset + ", frame " +
                                         std::to_string(++frames_) + ": " + difference);
    if (!caps_.cursorInvisible.empty()) {
      fuzz::Expect(emulator_.CursorVisible() == shown.CursorVisible(), "the cursor's visibility differs");
    }
    if (shown.CursorVisible()) {
      const VTermPos cursor = emulator_.Cursor();
      fuzz::Expect(cursor.row + 1 == shown.CursorRow() && cursor.col + 1 == shown.CursorColumn(),
                   "the cursor stands elsewhere");
    }
  }

  const Setup& setup_;
  const platform::TerminalCapabilities& caps_;
  platform::Charset charset_;
  platform::VideoMemory video_;
  platform::TerminalPresenter presenter_;
  Emulator emulator_;
  bool pcFont_;
  bool fixedVideo_;
  int rows_, columns_;  // the terminal's size
  int frames_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::uint8_t setup = input.Byte();
  const int rows = input.Between(1, 30);
  // Two columns at least: the last cell of a terminal that scrolls when it is
  // written needs the cell before it to be put in place.
  const int columns = input.Between(2, 90);
  Run run(setup % kSetupCount, setup / kSetupCount % 2 == 1, rows, columns, setup / kSetupCount / 2 % 2 == 1);
  for (int steps = 0; steps < 64 && !input.Empty(); ++steps) run.Step(input);
  return 0;
}
