// The screen's text as it goes to a clipboard: glyphs in UTF-8, never a
// control character, blanks at the ends left out.
#include "platform/pixels/screen_text.hpp"

#include <gtest/gtest.h>

namespace {

void Put(platform::VideoMemory& video, int row, int column, std::string_view bytes) {
  for (char c : bytes) video.At(row, column++).ch = static_cast<std::uint8_t>(c);
}

TEST(ScreenText, GlyphsRowByRowWithoutTrailingBlanks) {
  platform::VideoMemory video(5, 10);
  Put(video, 1, 1, "\xC9\xCD\xBB");
  Put(video, 2, 3, "A\x1B\x07\x82");  // Esc and the bell byte are pictures here
  Put(video, 3, 1, std::string_view("\x00\xFF", 2));
  EXPECT_EQ(platform::ScreenTextUtf8(video), "╔═╗\n  A←•é\n");
}

TEST(ScreenText, ABlankScreenIsNoText) {
  platform::VideoMemory video(25, 80);
  EXPECT_EQ(platform::ScreenTextUtf8(video), "");
}

}  // namespace
