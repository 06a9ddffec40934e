// ANSI pictures: a 1 MB picture interpreted by the ANSI driver, and
// interpreted and written whole as a PNG (goal: at most 0.5 s), and a
// 64000-row picture written whole as a PNG (a million pixel rows); with the
// VGA font of fonts-pc. The pictures are made as drawing programs wrote
// them: a colour change every few cells, block glyphs, CR LF after each row.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <string>

#include "art/art_file.hpp"
#include "hosts/art_png.hpp"
#include "platform/pixel_files/font_files.hpp"
#include "tests/support/art_files.hpp"

namespace {

// About bytes bytes of dense colour: every few cells another colour, glyphs
// of the blocks and shades, each row of 79 cells ended by CR LF.
std::string DensePicture(std::size_t bytes) {
  static constexpr char kGlyphs[] = "\xDB\xDC\xDF\xDD\xDE\xB0\xB1\xB2 ";
  std::minstd_rand random(1991);
  std::string art = "\x1B[0m\x1B[2J";
  while (art.size() < bytes) {
    for (int column = 1; column < 80; ++column) {
      if (random() % 3 == 0) {
        art += "\x1B[" + std::string(random() % 2 ? "1;" : "0;") + std::to_string(30 + random() % 8) + ";" +
               std::to_string(40 + random() % 8) + "m";
      }
      art.push_back(kGlyphs[random() % (sizeof kGlyphs - 1)]);
    }
    art += "\r\n";
  }
  return test_support::ArtFile(art);
}

// rows rows of a few cells each, every row's colours its own.
std::string TallPicture(int rows) {
  std::string art;
  for (int r = 1; r <= rows; ++r) {
    art += "\x1B[" + std::to_string(31 + r % 7) + ";4" + std::to_string(r % 8) + "mRij " + std::to_string(r) +
           "\x1B[K\r\n";
  }
  return test_support::ArtFile(art);
}

platform::GlyphBitmap Font() {
  platform::GlyphBitmap glyphs;
  std::string message;
  if (!platform::LoadFont(std::string(platform::kDefaultFontPath), glyphs, message)) glyphs.Row('A', 3) = 0x18;
  return glyphs;
}

// A nameless file to write the PNG to, emptied before each round.
class Scratch {
 public:
  Scratch() : fd_(open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)) {}
  ~Scratch() { close(fd_); }
  int Fresh() const {
    (void)ftruncate(fd_, 0);
    (void)lseek(fd_, 0, SEEK_SET);
    return fd_;
  }
  off_t Size() const { return lseek(fd_, 0, SEEK_END); }

 private:
  int fd_;
};

void ArtInterpretOneMegabyte(benchmark::State& state) {
  const std::string bytes = DensePicture(1 << 20);
  for (auto _ : state) {
    const art::ArtPicture picture = art::DrawArt(bytes);
    benchmark::DoNotOptimize(picture.canvas.Rows());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
  state.counters["rows"] = art::DrawArt(bytes).canvas.Rows();
}
BENCHMARK(ArtInterpretOneMegabyte)->Unit(benchmark::kMillisecond);

void ArtPngOfOneMegabyte(benchmark::State& state) {
  const std::string bytes = DensePicture(1 << 20);
  const platform::GlyphBitmap glyphs = Font();
  const Scratch out;
  for (auto _ : state) {
    const art::ArtPicture picture = art::DrawArt(bytes);
    if (!hosts::WriteArtPng(picture, glyphs, out.Fresh()).empty()) state.SkipWithError("the PNG could not be written");
  }
  state.counters["png_bytes"] = static_cast<double>(out.Size());
}
BENCHMARK(ArtPngOfOneMegabyte)->Unit(benchmark::kMillisecond);

void ArtPngOf64000Rows(benchmark::State& state) {
  const art::ArtPicture picture = art::DrawArt(TallPicture(64000));
  const platform::GlyphBitmap glyphs = Font();
  const Scratch out;
  for (auto _ : state) {
    if (!hosts::WriteArtPng(picture, glyphs, out.Fresh()).empty()) state.SkipWithError("the PNG could not be written");
  }
  state.counters["pixel_rows"] = picture.canvas.Rows() * 16;
  state.counters["png_bytes"] = static_cast<double>(out.Size());
}
BENCHMARK(ArtPngOf64000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
