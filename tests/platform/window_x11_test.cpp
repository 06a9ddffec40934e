// The window on a real X server (run under Xvfb): what X shows of it, taken
// with xwd and ImageMagick, is pixel for pixel the screenshot PrtSc saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pixel_files/font_files.hpp"
#include "platform/window/window_console.hpp"
#include "tests/support/picture_checks.hpp"
#include "tests/support/png_reading.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/window_events.hpp"

namespace {

// Draws a fixed pattern of characters and colours in a console window, grabs that window from the
// X server until the grab agrees with the console's own picture, then presses PrtSc and compares
// the saved PNG with the last grab. The title is what ties the two sides together: the window is
// opened with it and xwd looks the window up by it.
constexpr char kTitle[] = "qel venster onder X";

// What X shows of the window called kTitle, as packed pixels.
std::vector<std::uint32_t> WindowOnX(int width, int height) {
  const test_support::ProcessResult shot = test_support::RunProcess(
      {"sh", "-c", std::string("xwd -silent -name '") + kTitle + "' | convert xwd:- -depth 8 rgb:-"});
  std::vector<std::uint32_t> pixels;
  // The pipe's exit code is that of convert alone, so the size is checked too: 720 x 400 dots at 3
  // bytes each must give 864000 bytes.
  if (shot.exitCode != 0 || shot.out.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    return pixels;
  }
  for (std::size_t i = 0; i + 2 < shot.out.size(); i += 3) {
    // Going through unsigned char keeps a byte such as 0xFF from being sign-extended over the
    // other colours.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(shot.out[i + k])); };
    pixels.push_back(0xFF000000u | byte(0) << 16 | byte(1) << 8 | byte(2));
  }
  return pixels;
}

TEST(WindowUnderX, WhatXShowsIsTheScreenshotPrtScSaved) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under Xvfb (xvfb-run)";
  // With the dummy driver left in the environment, SDL would open no window on X for xwd to find.
  unsetenv("SDL_VIDEODRIVER");
  test_support::ScratchDir dir;
  platform::WindowOptions options;
  options.title = kTitle;
  options.scale = 1;
  options.screenshotFolder = dir.Path();
  std::string error;
  ASSERT_TRUE(platform::LoadFont(std::string(platform::kDefaultFontPath), options.glyphs, error)) << error;
  auto console = platform::OpenWindow(std::move(options), error);
  ASSERT_NE(console, nullptr) << error;
  platform::VideoMemory& video = console->Video();
  // Rows 3 to 10, columns 5 to 36: b = 0x41 lands at row 5, column 6 with attribute 0x31. The mask
  // keeps attribute bit 7 clear.
  for (int b = 0; b < 256; ++b) video.At(3 + b / 32, 5 + b % 32) = {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(0x70 ^ (b & 0x7F))};
  video.Fill(15, 1, 25, 80, {0xB1, 0x16});
  video.SetCursorVisible(false);

  // X draws the window in its own time: look until it shows the picture.
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> picture = console->Picture(width, height);
  std::vector<std::uint32_t> onX;
  for (int attempt = 0; attempt < 100; ++attempt) {
    console->WaitInput(-1, 50);
    onX = WindowOnX(720, 400);
    int w = 0;
    int h = 0;
    // Running out of attempts does not fail here; the last grab goes on to the checks below.
    if (!onX.empty() && test_support::FirstDifference(onX, console->Picture(w, h), 720).empty()) break;
  }
  ASSERT_EQ(onX.size(), 720u * 400u) << "xwd found no window called " << kTitle;

  test_support::PushKeyDown(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN);
  // The key is only queued until the console takes its input.
  console->WaitInput(-1, 50);
  std::vector<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) saved.push_back(entry.path().string());
  ASSERT_EQ(saved.size(), 1u);
  const std::vector<std::uint32_t> png = test_support::ReadPng(saved[0], width, height);
  const std::string difference = test_support::FirstDifference(onX, png, 720);
  EXPECT_TRUE(difference.empty()) << difference << "; X showed " << test_support::KeepPicture("window-on-x", onX, 720, 400);
  console->Release();
}

}  // namespace
