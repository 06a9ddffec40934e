// The window console on SDL's dummy driver: the picture read back from the
// window is the rasterizer's, pixel for pixel (at square and 4:3 scaling);
// keys, typed text and the wheel arrive as the PC's codes; the window's own keys save
// a screenshot and copy the text; the title names the program and its file;
// closing the window, Ctrl-C where it stops and a terminating signal end
// the program (the window given back first).
#include "platform/window/window_console.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/rasterizer.hpp"
#include "platform/pixels/screen_text.hpp"
#include "tests/support/picture_checks.hpp"
#include "tests/support/png_reading.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/window_events.hpp"

namespace {

using platform::DisplayEnded;
using platform::WindowConsole;

platform::GlyphBitmap VgaFont() {
  platform::GlyphBitmap glyphs;
  std::string message;
  EXPECT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) << message;
  return glyphs;
}

platform::WindowOptions Options(const std::string& folder = ".") {
  test_support::UseDummyDisplay();
  platform::WindowOptions options;
  options.title = "proef";
  options.glyphs = VgaFont();
  options.scale = 1;
  options.screenshotFolder = folder;
  return options;
}

std::unique_ptr<WindowConsole> Open(platform::WindowOptions options) {
  std::string error;
  auto console = platform::OpenWindow(std::move(options), error);
  EXPECT_NE(console, nullptr) << error;
  return console;
}

// Every glyph in many colours and a line of text; nothing blinks and the
// cursor is hidden, so the picture does not depend on the moment.
void DrawSample(platform::VideoMemory& video) {
  for (int b = 0; b < 256; ++b) video.At(2 + b / 32, 3 + b % 32) = {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b & 0x7F)};
  const std::string line = "Venster: QEL september 1991";
  for (std::size_t i = 0; i < line.size(); ++i) video.At(20, 10 + static_cast<int>(i)) = {static_cast<std::uint8_t>(line[i]), 0x1E};
  video.SetCursorVisible(false);
}

TEST(WindowConsole, TheWindowShowsTheRasterizersPicture) {
  auto console = Open(Options());
  ASSERT_NE(console, nullptr);
  DrawSample(console->Video());
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> shown = console->ReadBack(width, height);
  ASSERT_EQ(width, 720);
  ASSERT_EQ(height, 400);
  // The expected picture, drawn apart from the console.
  const platform::GlyphBitmap glyphs = VgaFont();
  platform::Rasterizer expected(glyphs, false);
  expected.Update(console->Video(), 0);
  const std::vector<std::uint32_t> want(expected.Pixels().begin(), expected.Pixels().end());
  const std::string difference = test_support::FirstDifference(shown, want, 720);
  EXPECT_TRUE(difference.empty()) << difference << "; window in "
                                  << test_support::KeepPicture("window-readback", shown, width, height);
  // A window scrolls nothing itself: no records of scrolls pile up in a long session.
  for (int i = 0; i < 100; ++i) console->Video().Scroll(2, 1, 24, 80, 1, {' ', 0x07});
  console->Present();
  EXPECT_FALSE(console->Video().RecordsScrolls());
}

TEST(WindowConsole, FourThreeIsAsLargeAsFitsAndSmoothed) {
  platform::WindowOptions options = Options();
  options.aspect = platform::Aspect::FourThree;
  auto console = Open(std::move(options));
  ASSERT_NE(console, nullptr);
  DrawSample(console->Video());
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> shown = console->ReadBack(width, height);
  EXPECT_EQ(width, 720);
  EXPECT_EQ(height, 540);
  ASSERT_EQ(shown.size(), 720u * 540u);
  // Row 20's blue background lies at 540/400 of its place in the picture.
  EXPECT_EQ(shown[static_cast<std::size_t>(19 * 16 * 540 / 400 + 2) * 720 + 9 * 9 + 20] & 0xFFFFFF, 0x0000AAu);
}

TEST(WindowConsole, KeysAndTypedTextArriveAsThePcsCodes) {
  auto console = Open(Options());
  ASSERT_NE(console, nullptr);
  using namespace test_support;
  PushKeyDown(SDL_SCANCODE_F1, SDLK_F1);
  PushTyped(SDL_SCANCODE_A, "a");
  PushKeyDown(SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
  PushText("x");  // the text Alt-X brings is no key of its own
  PushKeyDown(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE);  // a dead key: nothing yet
  PushTyped(SDL_SCANCODE_E, "é");
  PushKeyDown(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(console->WaitKey(), platform::kKeyF1);
  EXPECT_EQ(console->WaitKey(), 'a');
  EXPECT_EQ(console->WaitKey(), platform::ExtendedKey(45));
  EXPECT_EQ(console->WaitKey(), 130);
  EXPECT_TRUE(console->KeyWaiting());
  EXPECT_EQ(console->TakeKey(), platform::kKeyBreak);
  EXPECT_EQ(console->TakeKey(), std::nullopt);
  PushKeyDown(SDL_SCANCODE_UP, SDLK_UP);
  console->DiscardKeys();
  EXPECT_FALSE(console->KeyWaiting());
  // The wheel as the arrows, three a notch.
  PushWheel(-1);
  PushWheel(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(console->WaitKey(), platform::kKeyDown) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(console->WaitKey(), platform::kKeyUp) << i;
  EXPECT_EQ(console->TakeKey(), std::nullopt);
}

TEST(WindowConsole, WaitingForInputEndsAtAKeyADescriptorOrTheTime) {
  auto console = Open(Options());
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(console->WaitInput(-1, 30));
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_FALSE(console->WaitInput(fds[0], -1)) << "the descriptor is readable";
  test_support::PushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  EXPECT_TRUE(console->WaitInput(fds[0], -1));
  EXPECT_EQ(console->TakeKey(), platform::kKeyEsc);
  close(fds[0]);
  close(fds[1]);
}

TEST(WindowConsole, PrintScreenSavesThePictureAndCtrlShiftCTheText) {
  test_support::ScratchDir dir;
  auto console = Open(Options(dir.Path()));
  ASSERT_NE(console, nullptr);
  DrawSample(console->Video());
  console->Present();
  test_support::PushKeyDown(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN);
  test_support::PushKeyDown(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);
  test_support::PushKeyDown(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL | KMOD_LSHIFT);
  EXPECT_FALSE(console->KeyWaiting()) << "the window's own keys are no keys of the program";
  std::vector<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) saved.push_back(entry.path().string());
  std::sort(saved.begin(), saved.end());
  ASSERT_EQ(saved.size(), 2u) << "two screenshots, neither over the other";
  for (const std::string& path : saved) {
    EXPECT_EQ(path.substr(dir.Path().size() + 1, 4), "qel-");
    EXPECT_TRUE(path.ends_with(".png"));
  }
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> png = test_support::ReadPng(saved[0], width, height);
  int pw = 0;
  int ph = 0;
  EXPECT_EQ(width, 720);
  EXPECT_EQ(height, 400);
  EXPECT_EQ(test_support::FirstDifference(png, console->Picture(pw, ph), 720), "");
  char* text = SDL_GetClipboardText();
  EXPECT_EQ(std::string(text), platform::ScreenTextUtf8(console->Video()));
  EXPECT_NE(std::string(text).find("Venster: QEL september 1991"), std::string::npos);
  SDL_free(text);
}

// The window's title: the program's, then the file it names as shown,
// until the next program's title.
TEST(WindowConsole, TheTitleNamesTheProgramAndWhatItShows) {
  auto console = Open(Options());
  ASSERT_NE(console, nullptr);
  auto title = [] {
    for (Uint32 id = 1; id < 64; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return std::string(SDL_GetWindowTitle(window));
    }
    return std::string("(no window)");
  };
  EXPECT_EQ(title(), "proef");
  console->SetTitle("QEL diskette - tavrex");
  console->NameShown("LES3.TXT");
  EXPECT_EQ(title(), "QEL diskette - tavrex LES3.TXT");
  console->NameShown("KLOK.TXT");
  EXPECT_EQ(title(), "QEL diskette - tavrex KLOK.TXT");
  console->SetTitle("QEL diskette - menu");
  EXPECT_EQ(title(), "QEL diskette - menu");
}

TEST(WindowConsole, ClosingTheWindowOrCtrlCWhereItStopsEndsTheProgram) {
  auto console = Open(Options());
  ASSERT_NE(console, nullptr);
  test_support::PushClose();
  try {
    console->WaitKey();
    ADD_FAILURE() << "closing did not end";
  } catch (const DisplayEnded& ended) {
    EXPECT_EQ(ended.why, DisplayEnded::Why::Closed);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(console->ReadBack(width, height).empty()) << "the window is given back first";
    EXPECT_EQ(console->WaitKey(), platform::kKeyEsc) << "nothing ends twice while all unwinds";
  }
  console.reset();
  console = Open(Options());
  ASSERT_NE(console, nullptr);
  console->SetBreakEnds(true);
  test_support::PushKeyDown(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
  try {
    console->KeyWaiting();
    ADD_FAILURE() << "Ctrl-C did not end";
  } catch (const DisplayEnded& ended) {
    EXPECT_EQ(ended.why, DisplayEnded::Why::Break);
  }
}

// In a child of its own: the signal stays noted in the process.
TEST(WindowConsoleDeathTest, ATerminatingSignalEndsTheProgramWithItsNumber) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto signalAndWait = [] {
    auto console = Open(Options());
    raise(SIGTERM);
    try {
      console->WaitKey();
    } catch (const DisplayEnded& ended) {
      std::exit(ended.why == DisplayEnded::Why::Signal && ended.signal == SIGTERM ? 7 : 1);
    }
    std::exit(1);
  };
  EXPECT_EXIT(signalAndWait(), testing::ExitedWithCode(7), "");
}

}  // namespace
