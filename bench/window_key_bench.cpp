// A key pushed into the window (SDL's dummy driver) to the changed pixels
// read back from it: the key taken, a screen row written for it, the
// picture drawn, uploaded, shown and read back (goal: within one frame of
// the VGA's 70 Hz, 14.3 ms). Square pixels at scale 1 and 2, and 4:3.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "platform/pixel_files/font_files.hpp"
#include "platform/window/window_console.hpp"

namespace {

std::unique_ptr<platform::WindowConsole> OpenDummyWindow(int scale, platform::Aspect aspect) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::WindowOptions options;
  options.title = "bench";
  options.scale = scale;
  options.aspect = aspect;
  std::string error;
  if (!platform::LoadFont(std::string(platform::kDefaultFontPath), options.glyphs, error)) return nullptr;
  return platform::OpenWindow(std::move(options), error);
}

void KeyToPixels(benchmark::State& state) {
  auto console = OpenDummyWindow(static_cast<int>(state.range(0)),
                                 state.range(1) != 0 ? platform::Aspect::FourThree : platform::Aspect::Square);
  if (!console) {
    state.SkipWithError("no window");
    return;
  }
  platform::VideoMemory& video = console->Video();
  video.SetCursorVisible(false);
  console->Present();
  int round = 0;
  for (auto _ : state) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_PAGEDOWN;
    SDL_PushEvent(&event);
    const platform::KeyCode key = console->WaitKey();
    ++round;
    for (int c = 1; c <= 80; ++c) video.At(12, c) = {static_cast<std::uint8_t>('A' + (c + round) % 26), static_cast<std::uint8_t>(key >> 8)};
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = console->ReadBack(width, height);
    if (pixels.empty()) state.SkipWithError("no pixels read back");
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(KeyToPixels)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
