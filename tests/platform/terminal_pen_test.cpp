// The pen of an attribute and the change between two pens: only what
// differs, as one SGR sequence; no colours on a monochrome display.
#include "platform/terminal/terminal_pen.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "tests/platform/presenter_emulator.hpp"

namespace platform {
namespace {

using testing_support::Load;

TEST(Pen, MonochromeUsesNoColours) {
  const TerminalCapabilities caps = Load("xterm-256color");
  for (int attr = 0; attr < 256; ++attr) {
    const std::string bytes = PenChange(caps, std::nullopt, PenOf(static_cast<std::uint8_t>(attr), caps, true));
    EXPECT_FALSE(std::regex_search(bytes, std::regex("[;\\[][34][0-7][;m]"))) << attr;
  }
}

// A pen change sends only what differs, as one SGR sequence; switching a mode off resets them all.
TEST(Pen, ChangeSendsOnlyWhatDiffers) {
  const TerminalCapabilities caps = Load("xterm-256color");
  const auto change = [&caps](int from, std::uint8_t to) {
    std::optional<Pen> before;
    if (from >= 0) before = PenOf(static_cast<std::uint8_t>(from), caps, false);
    return PenChange(caps, before, PenOf(to, caps, false));
  };
  struct Case {
    int from;
    std::uint8_t to;
    std::string want;
  };
  const Case cases[] = {
      {0x1C, 0x3E, "\x1b[93;46m"},  // frame to text: both colours, one sequence
      {0x1F, 0x4F, "\x1b[41m"},     // same foreground
      {0x3E, 0x3E, ""},
      {0x07, 0x87, "\x1b[5m"},           // blink added
      {0x87, 0x07, "\x1b(B\x1b[0;37;40m"},  // blink off: reset, in the same sequence
      {-1, 0x07, "\x1b(B\x1b[0;37;40m"},
  };
  for (const Case& c : cases) EXPECT_EQ(change(c.from, c.to), c.want) << c.from << " to " << int(c.to);
  const TerminalCapabilities vt100 = Load("vt100");
  EXPECT_EQ(PenChange(vt100, std::nullopt, PenOf(0x70, vt100, true)), "\x1b[0;7m\x0f")
      << "vt100: sgr0's shift-in stays";
}

// With bright backgrounds bit 7 is a bright background where the terminal
// has 16 colours or the VGA's (the dark one where it has 8), never blink.
TEST(Pen, BrightBackgroundsInPlaceOfBlink) {
  TerminalCapabilities caps = Load("xterm-256color");
  EXPECT_EQ(PenChange(caps, PenOf(0x07, caps, false, true), PenOf(0x97, caps, false, true)), "\x1b[104m");
  EXPECT_FALSE(PenOf(0x97, caps, false, true).blink);
  EXPECT_TRUE(PenOf(0x87, caps, true, true).reverse) << "a bright black background on a monochrome display";
  const TerminalCapabilities eight = Load("xterm");
  ASSERT_EQ(eight.colors, 8);
  EXPECT_EQ(PenOf(0x97, eight, false, true).bg, 4);
  caps.vgaColours = true;
  EXPECT_EQ(PenChange(caps, PenOf(0x07, caps, false, true), PenOf(0x97, caps, false, true)), "\x1b[48;2;85;85;255m");
}

}  // namespace
}  // namespace platform
