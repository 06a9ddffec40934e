// Loading 64000-line files into the line store (short lines, 128-character
// lines of an 8 MB file, 300-character lines; CR LF and LF line ends; the
// 128-character file as UTF-8 with box lines), with the store's pages all in
// memory and with a small RAM budget that pages through the backing file; and
// 100 page-downs through a loaded file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "platform/pc/headless_console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/load_file.hpp"
#include "viewer/shut_down.hpp"
#include "viewer/startup.hpp"

namespace {

constexpr int kLines = 64000;
constexpr std::size_t kSmallBudget = 256 * 1024;

// How the lines of a benchmark file end and are written.
enum Kind : int { kCrLf = 0, kLf = 1, kUtf8Lf = 2 };

std::string FileName(int width, int kind) {
  std::string name = std::to_string(width);
  name.insert(name.begin(), 'T');
  return name + "_" + std::to_string(kind) + ".TXT";
}

// The text of line i: "Regel i" filled to width (with box lines in UTF-8 for kUtf8Lf).
std::string LineText(int i, int width, int kind) {
  std::string line = "Regel " + std::to_string(i);
  if (kind != kUtf8Lf) {
    if (width > 0) line.resize(static_cast<size_t>(width), 'x');
    return line;
  }
  static const std::string kBox = "\xE2\x94\x80";  // one character of three bytes
  for (int n = static_cast<int>(line.size()); n < width; ++n) line.append(kBox);
  return line;
}

// A directory with the text files, made once.
const std::string& Directory() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/tavrex_bench_XXXXXX";
    std::string d = mkdtemp(pattern);
    const std::pair<int, int> files[] = {{0, kCrLf}, {128, kCrLf}, {300, kCrLf}, {0, kLf}, {128, kLf}, {128, kUtf8Lf}};
    for (const auto& [width, kind] : files) {
      std::ofstream out(d + "/" + FileName(width, kind), std::ios::binary);
      for (int i = 1; i <= kLines; ++i) out << LineText(i, width, kind) << (kind == kCrLf ? "\r\n" : "\n");
    }
    std::atexit([] { std::filesystem::remove_all(Directory()); });
    return d;
  }();
  return dir;
}

std::string TextFile(int width, int kind = kCrLf) { return Directory() + "/" + FileName(width, kind); }

// A started viewer on the headless console with its store in the directory.
struct Viewer {
  explicit Viewer(std::size_t budget, int width) : tk(console), state(tk) {
    state.RamBudget = budget;
    console.onIdle = [](platform::HeadlessConsole& c) { c.PushKey('x'); };  // the notice of a cut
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
  const std::string path = TextFile(width, static_cast<int>(st.range(2)));
  for (auto _ : st) {
    reading::TextSource source;
    if (reading::OpenText(path, source) != reading::OpenOutcome::Opened) std::abort();
    viewer::LoadText(v.state, source);
    benchmark::DoNotOptimize(v.state.LineCount);
  }
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  st.counters["lines"] = v.state.LineCount;
}
// Arguments: line width (0: short lines), RAM budget (0: half the memory
// available), kind (0: CR LF, 1: LF, 2: UTF-8 with LF).
BENCHMARK(BM_LoadFile)
    ->ArgsProduct({{0, 128, 300}, {0, static_cast<int64_t>(kSmallBudget)}, {kCrLf}})
    ->ArgsProduct({{0, 128}, {0, static_cast<int64_t>(kSmallBudget)}, {kLf}})
    ->ArgsProduct({{128}, {0}, {kUtf8Lf}})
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
