// A key pushed into the window (SDL's dummy driver) to the changed pixels
// read back from it (goal: within one frame of the VGA's 70 Hz, 14.3 ms):
// the console alone (the key taken, a screen row written for it, the
// picture drawn, uploaded, shown and read back; square pixels at scale 1
// and 2, as far as the dummy's screen of 1024 x 768 holds the window (the
// scale it opened at is shown), and 4:3), and the viewer paging through a file in the window
// (PgDn and PgUp in turn, from the key pushed until the viewer waits again
// with the new page shown, then read back).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/screen_text.hpp"
#include "platform/window/window_console.hpp"
#include "viewer/startup.hpp"

namespace {

// The system's time with a script run at each of the window's waits, the
// mere looks at the keyboard included.
class TimeWithScript final : public platform::WindowTime {
 public:
  explicit TimeWithScript(std::function<void(platform::WindowConsole&)> script) : script_(std::move(script)) {}
  platform::Clock& Time() override { return clock_; }
  void Wait(platform::WindowConsole& window, int ms) override {
    script_(window);
    if (ms > 0) (void)SDL_WaitEventTimeout(nullptr, ms);
  }

 private:
  std::function<void(platform::WindowConsole&)> script_;
  platform::MonotonicClock clock_;
};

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
  state.counters["scale"] = console->Scale();
}
BENCHMARK(KeyToPixels)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The viewer in the window: each look at the keyboard after a page key is
// one sample; the median and the slowest are reported as counters.
void ViewerPageKeys(benchmark::State& state) {
  constexpr int kSamples = 200;
  const std::string file = std::string(P_tmpdir) + "/window_key_bench.txt";
  if (std::FILE* f = std::fopen(file.c_str(), "w")) {
    for (int i = 1; i <= 5000; ++i) std::fprintf(f, "Regel %d van een lang artikel over BASIC, lussen en subroutines.\n", i);
    std::fclose(f);
  }
  std::vector<double> samples;
  for (auto _ : state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::WindowOptions options;
    options.title = "bench";
    options.scale = 1;
    std::string error;
    if (!platform::LoadFont(std::string(platform::kDefaultFontPath), options.glyphs, error)) {
      state.SkipWithError("no font");
      break;
    }
    std::chrono::steady_clock::time_point pushed{};
    bool waiting = false;
    bool loaded = false;
    std::vector<std::uint32_t> before;
    TimeWithScript time([&](platform::WindowConsole& window) {
      // Keys wait until the file is loaded (the loader looks at the keyboard too).
      if (!loaded) {
        loaded = platform::ScreenTextUtf8(window.Video()).find("Totaal:5000") != std::string::npos;
        if (!loaded) return;
      }
      if (waiting) {
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pushed).count());
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> after = window.ReadBack(width, height);
        if (after == before) state.SkipWithError("the page key changed no pixel");
        before = after;
        waiting = false;
      }
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      const bool more = samples.size() < static_cast<std::size_t>(kSamples);
      event.key.keysym.scancode = !more ? SDL_SCANCODE_ESCAPE
                                  : samples.size() % 2 == 0 ? SDL_SCANCODE_PAGEDOWN
                                                            : SDL_SCANCODE_PAGEUP;
      SDL_PushEvent(&event);
      pushed = std::chrono::steady_clock::now();
      waiting = more;
    });
    options.time = &time;
    auto console = platform::OpenWindow(std::move(options), error);
    if (!console) {
      state.SkipWithError("no window");
      break;
    }
    viewer::RunViewer(*console, {file});
  }
  std::remove(file.c_str());
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["slowest_ms"] = samples.back();
}
BENCHMARK(ViewerPageKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
