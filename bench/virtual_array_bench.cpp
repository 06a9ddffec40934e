// The virtual array's element get and put: sequential runs, the viewer's
// scrolling (a screenful of rows around a moving top line) and single gets
// near the last one, with a budget holding everything and one of a few pages.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "toolkit/virtual_array.hpp"

namespace {

constexpr std::uint32_t kLines = 64000;
constexpr std::size_t kElement = 129;
constexpr std::size_t kEverything = std::size_t{64} << 20;
constexpr std::size_t kFewPages = 4 * 64 * 1024;
constexpr int kScreenRows = 23;

std::string BackingDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

// A filled array; the budget comes from the benchmark's argument.
struct Filled {
  explicit Filled(std::size_t budget) {
    if (!toolkit::ArrayCreate(array, kLines, 1, kElement, BackingDirectory(), budget)) std::abort();
    std::vector<std::uint8_t> element(kElement);
    for (std::uint32_t i = 0; i < kLines; ++i) {
      element[0] = static_cast<std::uint8_t>(i);
      toolkit::ArrayPut(array, i, 0, element.data());
    }
    if (toolkit::ArrayErrorCode(array) != toolkit::kArrayOk) std::abort();
  }
  ~Filled() { toolkit::ArrayDispose(array); }
  toolkit::VirtualArray array;
};

void Sequential(benchmark::State& state, bool put) {
  Filled f(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint8_t> element(kElement, 1);
  for (auto _ : state) {
    for (std::uint32_t i = 0; i < kLines; ++i) {
      if (put) toolkit::ArrayPut(f.array, i, 0, element.data());
      else toolkit::ArrayGet(f.array, i, 0, element.data());
    }
    benchmark::DoNotOptimize(element.data());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * kLines * static_cast<std::int64_t>(kElement));
}

void BM_GetSequential(benchmark::State& state) { Sequential(state, false); }
void BM_PutSequential(benchmark::State& state) { Sequential(state, true); }

// One repaint per step: the top line moves down a line (or a screen) and all
// rows of the screen are read again, as the viewer does on every key.
void Scrolling(benchmark::State& state, std::uint32_t step) {
  Filled f(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint8_t> element(kElement);
  std::uint32_t top = 0;
  for (auto _ : state) {
    for (int r = 0; r < kScreenRows; ++r) toolkit::ArrayGet(f.array, top + static_cast<std::uint32_t>(r), 0, element.data());
    benchmark::DoNotOptimize(element.data());
    top += step;
    if (top + kScreenRows > kLines) top = 0;
  }
  state.SetItemsProcessed(state.iterations() * kScreenRows);
}

void BM_ScrollByLine(benchmark::State& state) { Scrolling(state, 1); }
void BM_ScrollByScreen(benchmark::State& state) { Scrolling(state, kScreenRows); }

// A single get a few elements away from the last one read.
void BM_GetNearLast(benchmark::State& state) {
  Filled f(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint8_t> element(kElement);
  std::uint32_t i = 30000;
  for (auto _ : state) {
    toolkit::ArrayGet(f.array, i, 0, element.data());
    benchmark::DoNotOptimize(element.data());
    i = 30000 + (i + 7) % 64;
  }
  state.SetItemsProcessed(state.iterations());
}

// Gets all over the array: with a few pages nearly every one goes to the file.
void BM_GetRandom(benchmark::State& state) {
  Filled f(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint8_t> element(kElement);
  std::mt19937 random(1);
  for (auto _ : state) {
    toolkit::ArrayGet(f.array, random() % kLines, 0, element.data());
    benchmark::DoNotOptimize(element.data());
  }
  state.SetItemsProcessed(state.iterations());
}

const std::vector<std::int64_t> kBudgets = {static_cast<std::int64_t>(kEverything),
                                            static_cast<std::int64_t>(kFewPages)};

BENCHMARK(BM_GetSequential)->ArgsProduct({kBudgets})->ArgName("budget");
BENCHMARK(BM_PutSequential)->ArgsProduct({kBudgets})->ArgName("budget");
BENCHMARK(BM_ScrollByLine)->ArgsProduct({kBudgets})->ArgName("budget");
BENCHMARK(BM_ScrollByScreen)->ArgsProduct({kBudgets})->ArgName("budget");
BENCHMARK(BM_GetNearLast)->ArgsProduct({kBudgets})->ArgName("budget");
BENCHMARK(BM_GetRandom)->ArgsProduct({kBudgets})->ArgName("budget");

}  // namespace

BENCHMARK_MAIN();
