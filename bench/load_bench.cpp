// Loading 64000-line files into the line store (short lines, 128-character
// lines of an 8 MB file, 300-character lines), with the store's pages all in
// memory and with a small RAM budget that pages through the backing file; and
// 100 page-downs through a loaded file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless_console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/load_file.hpp"
#include "viewer/startup.hpp"

namespace {

constexpr int kLines = 64000;
constexpr std::size_t kSmallBudget = 256 * 1024;

// A directory with the three text files, made once.
const std::string& Directory() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/tavrex_bench_XXXXXX";
    std::string d = mkdtemp(pattern);
    for (int width : {0, 128, 300}) {
      std::ofstream out(d + "/T" + std::to_string(width) + ".TXT", std::ios::binary);
      for (int i = 1; i <= kLines; ++i) {
        std::string line = "Regel " + std::to_string(i);
        if (width > 0) line.resize(static_cast<size_t>(width), 'x');
        out << line << "\r\n";
      }
    }
    std::atexit([] { std::filesystem::remove_all(Directory()); });
    return d;
  }();
  return dir;
}

std::string TextFile(int width) { return Directory() + "/T" + std::to_string(width) + ".TXT"; }

// A started viewer on the headless console with its store in the directory.
struct Viewer {
  explicit Viewer(std::size_t budget, int width) : tk(console), state(tk) {
    state.RamBudget = budget;
    if (!viewer::StartUp(state, {TextFile(width), Directory() + "/"})) std::abort();
  }
  ~Viewer() { viewer::ShutDown(state); }
  platform::HeadlessConsole console{25, 80};
  toolkit::Toolkit tk;
  viewer::ViewerState state;
};

void BM_LoadFile(benchmark::State& st) {
  const int width = static_cast<int>(st.range(0));
  Viewer v(static_cast<std::size_t>(st.range(1)), width);
  const std::string path = TextFile(width);
  for (auto _ : st) {
    viewer::LoadFile(v.state, path);
    benchmark::DoNotOptimize(v.state.LineCount);
  }
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  st.counters["lines"] = v.state.LineCount;
}
// Arguments: line width (0: short lines), RAM budget (0: half the memory available).
BENCHMARK(BM_LoadFile)
    ->ArgsProduct({{0, 128, 300}, {0, static_cast<int64_t>(kSmallBudget)}})
    ->Unit(benchmark::kMillisecond);

void BM_HundredPageDowns(benchmark::State& st) {
  Viewer v(static_cast<std::size_t>(st.range(0)), 128);
  for (auto _ : st) {
    viewer::GoToStart(v.state);
    for (int i = 0; i < 100; ++i) viewer::PageDown(v.state);
    benchmark::DoNotOptimize(v.state.TopLine);
  }
}
BENCHMARK(BM_HundredPageDowns)->Arg(0)->Arg(static_cast<int64_t>(kSmallBudget))->Unit(benchmark::kMicrosecond);

void BM_GoToEnd(benchmark::State& st) {
  Viewer v(static_cast<std::size_t>(st.range(0)), 128);
  for (auto _ : st) {
    viewer::GoToStart(v.state);
    viewer::GoToEnd(v.state);
    benchmark::DoNotOptimize(v.state.TopLine);
  }
}
BENCHMARK(BM_GoToEnd)->Arg(0)->Arg(static_cast<int64_t>(kSmallBudget))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
