// The search over a 64000-line file of about 80 characters a line, with no
// hit (a full pass over every line), with case ignored and kept, with the
// whole store in memory and with a small RAM budget that makes it page
// through its backing file; and the line scan alone over the same lines held
// in memory, to tell the scan from the line store's cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/pc/headless_console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/search.hpp"
#include "viewer/search_scan.hpp"
#include "viewer/shut_down.hpp"
#include "viewer/startup.hpp"

namespace {

constexpr int kLines = 64000;
constexpr std::size_t kSmallBudget = 256 * 1024;

// Dutch-looking lines of 70 to 90 characters, the same every run.
std::vector<std::string> MakeLines() {
  static const char* const words[] = {"de", "het", "een", "financi\x89le", "zaken", "van",
                                      "tekst", "bestand", "regel", "scherm", "kolom", "printer",
                                      "QEL", "Varnimode", "blad", "lezers", "programma", "diskette"};
  std::mt19937 random(1991);
  std::vector<std::string> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i) {
    const std::size_t length = 70 + random() % 21;
    std::string line;
    while (line.size() < length) {
      line += words[random() % std::size(words)];
      line += ' ';
    }
    line.resize(length);
    lines.push_back(line);
  }
  return lines;
}

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = MakeLines();
  return lines;
}

// A viewer on the headless console, started on the 64000 lines.
class SearchSetup {
 public:
  explicit SearchSetup(std::size_t ramBudget) : console_(25, 80), tk_(console_), state(tk_) {
    char pattern[] = "/tmp/tavrex_search_bench_XXXXXX";
    dir_ = mkdtemp(pattern);
    const std::string path = dir_ + "/groot.txt";
    {
      std::ofstream out(path, std::ios::binary);
      for (const std::string& line : Lines()) out << line << "\r\n";
    }
    state.RamBudget = ramBudget;
    ok = viewer::StartUp(state, {path, dir_ + "/"});
  }
  ~SearchSetup() {
    viewer::ShutDown(state);
    std::filesystem::remove_all(dir_);
  }
  platform::HeadlessConsole& Console() { return console_; }

 private:
  platform::HeadlessConsole console_;
  toolkit::Toolkit tk_;
  std::string dir_;

 public:
  viewer::ViewerState state;
  bool ok = false;
};

// One full pass: the text is nowhere, so every line is fetched and scanned;
// the notice at the end takes the key queued for it.
void SearchWithoutHit(benchmark::State& bench, bool ignoreCase, std::size_t ramBudget) {
  SearchSetup setup(ramBudget);
  if (!setup.ok) {
    bench.SkipWithError("the viewer did not start");
    return;
  }
  setup.state.SearchText = "onvindbaar";
  setup.state.IgnoreCase = ignoreCase;
  for (auto _ : bench) {
    setup.state.FoundTop = 0;  // start at the top line, as Z does
    setup.Console().PushKey('x');
    viewer::SearchOn(setup.state);
    benchmark::DoNotOptimize(setup.state.SearchLine);
  }
  bench.SetItemsProcessed(bench.iterations() * kLines);
}

void BM_SearchNoHitIgnoreCase(benchmark::State& s) { SearchWithoutHit(s, true, 0); }
void BM_SearchNoHitKeepCase(benchmark::State& s) { SearchWithoutHit(s, false, 0); }
void BM_SearchNoHitIgnoreCaseSmallRam(benchmark::State& s) { SearchWithoutHit(s, true, kSmallBudget); }
void BM_SearchNoHitKeepCaseSmallRam(benchmark::State& s) { SearchWithoutHit(s, false, kSmallBudget); }

// The scan alone, over lines already in memory.
void ScanWithoutHit(benchmark::State& bench, bool ignoreCase) {
  const std::vector<std::string>& lines = Lines();
  for (auto _ : bench) {
    const viewer::SearchPattern pattern = viewer::BuildPattern("onvindbaar", ignoreCase);
    int hits = 0;
    for (const std::string& line : lines) hits += viewer::ScanLine(pattern, line);
    benchmark::DoNotOptimize(hits);
  }
  bench.SetItemsProcessed(bench.iterations() * kLines);
}

void BM_ScanNoHitIgnoreCase(benchmark::State& s) { ScanWithoutHit(s, true); }
void BM_ScanNoHitKeepCase(benchmark::State& s) { ScanWithoutHit(s, false); }

}  // namespace

BENCHMARK(BM_SearchNoHitIgnoreCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNoHitKeepCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNoHitIgnoreCaseSmallRam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNoHitKeepCaseSmallRam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNoHitIgnoreCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNoHitKeepCase)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
