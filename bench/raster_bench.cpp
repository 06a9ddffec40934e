// The rasterizer: a full 80 x 25 frame drawn (goal: at most 0.3 ms), one
// changed row drawn again, and a frame in which nothing changed; on a
// screen of many colours and glyphs with the VGA font of fonts-pc.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/pixel_files/font_files.hpp"
#include "platform/pixels/rasterizer.hpp"

namespace {

platform::GlyphBitmap Font() {
  platform::GlyphBitmap glyphs;
  std::string message;
  if (!platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) {
    // Without the font the same work is done on blank glyphs.
    glyphs.Row('A', 3) = 0x18;
  }
  return glyphs;
}

platform::VideoMemory BusyScreen() {
  platform::VideoMemory video(25, 80);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      video.At(r, c) = {static_cast<std::uint8_t>(r * 80 + c), static_cast<std::uint8_t>((r * 7 + c) & 0x7F)};
    }
  }
  video.SetCursor(25, 1);
  return video;
}

void FullFrame(benchmark::State& state) {
  const platform::GlyphBitmap glyphs = Font();
  const platform::VideoMemory video = BusyScreen();
  platform::Rasterizer rasterizer(glyphs, false);
  for (auto _ : state) {
    rasterizer.Invalidate();
    benchmark::DoNotOptimize(rasterizer.Update(video, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);

void OneChangedRow(benchmark::State& state) {
  const platform::GlyphBitmap glyphs = Font();
  platform::VideoMemory video = BusyScreen();
  platform::Rasterizer rasterizer(glyphs, false);
  rasterizer.Update(video, 0);
  std::uint8_t ch = 0;
  for (auto _ : state) {
    video.At(12, 40).ch = ++ch;
    benchmark::DoNotOptimize(rasterizer.Update(video, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(OneChangedRow)->Unit(benchmark::kMicrosecond);

void NothingChanged(benchmark::State& state) {
  const platform::GlyphBitmap glyphs = Font();
  const platform::VideoMemory video = BusyScreen();
  platform::Rasterizer rasterizer(glyphs, false);
  rasterizer.Update(video, 0);
  for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Update(video, 1));
}
BENCHMARK(NothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
