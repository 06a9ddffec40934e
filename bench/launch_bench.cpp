// From "qel IMAGE" to the intro's first screen, against the intro alone.
//
// Makes a full 1.44 MB floppy image (the sample disk and enough articles to
// fill it) and the same files as a folder, then runs, in an 80 x 25
// pseudo-terminal behind the end-to-end rig's emulator, RUNS times each:
//   the intro alone in the folder, and
//   qel on the image (its copy, its checks, mtools, then the same intro),
// each until the first screen's copy line shows. Prints the medians and
// their difference: what qel adds before the intro starts (the goal: at
// most 100 ms).
//
//   launch_bench [RUNS]   (default 15)
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
constexpr const char* kFirstScreen = "Een uitgave van Hemvar Delta";
constexpr int kArticleBytes = 8000;
constexpr int kArticles = 175;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "launch_bench: %s\n", why.c_str());
  std::exit(1);
}

// The sample disk and kArticles articles of kArticleBytes: a full 1.44 MB floppy.
void FillDiskFolder(const std::string& folder) {
  fs::copy(SAMPLE_DISK, folder, fs::copy_options::recursive);
  std::string line = "Een regel tekst van een artikel op de diskette van deze maand.\r\n";
  std::string article;
  while (article.size() + line.size() <= kArticleBytes) article += line;
  for (int i = 0; i < kArticles; ++i) {
    std::FILE* f = std::fopen((folder + "/ART" + std::to_string(i) + ".TXT").c_str(), "wb");
    std::fwrite(article.data(), 1, article.size(), f);
    std::fclose(f);
  }
}

// Milliseconds from the start of program until the first screen shows.
double TimeToFirstScreen(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                         const std::string& tmp) {
  e2e::PtyTerminal term(25, 80);
  e2e::RunOptions options;
  options.args = args;
  options.cwd = cwd;
  options.env = {"TMPDIR=" + tmp};
  options.unset = {"NO_COLOR"};
  const auto start = std::chrono::steady_clock::now();
  if (!term.Start(program, options)) Fail("cannot start " + program);
  if (!term.WaitForText(kFirstScreen, 5000)) Fail(program + " did not show its first screen:\n" + term.ScreenText());
  const auto end = std::chrono::steady_clock::now();
  term.Signal(SIGTERM);
  term.WaitForExit(3000);
  if (!fs::is_empty(tmp)) Fail("qel left its private folder behind");
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  test_support::ScratchDir scratch;
  const std::string folder = scratch.File("disk");
  const std::string tmp = scratch.MakeDir("tmp");
  FillDiskFolder(folder);
  const std::string image = scratch.File("QEL9109.IMA");
  if (const std::string error = test_support::MakeFloppyImage(image, test_support::kFloppy1440, folder); !error.empty()) {
    Fail(error);
  }
  const auto free = test_support::RunProcess({"mdir", "-i", image, "::"}).out;
  std::printf("image: %s, %llu bytes, %d articles of %d bytes besides the sample disk\n%s", image.c_str(),
              static_cast<unsigned long long>(fs::file_size(image)), kArticles, kArticleBytes,
              free.substr(free.rfind("files")).c_str());

  std::vector<double> intro, qel;
  for (int i = 0; i < runs; ++i) {
    intro.push_back(TimeToFirstScreen(INTRO_EXE, {}, folder, tmp));
    qel.push_back(TimeToFirstScreen(QEL_EXE, {image}, scratch.Path(), tmp));
  }
  const double introMs = Median(intro);
  const double qelMs = Median(qel);
  std::printf("runs: %d\n", runs);
  std::printf("intro alone, to its first screen:       median %7.1f ms (min %.1f, max %.1f)\n", introMs,
              *std::min_element(intro.begin(), intro.end()), *std::max_element(intro.begin(), intro.end()));
  std::printf("qel IMAGE, to the intro's first screen: median %7.1f ms (min %.1f, max %.1f)\n", qelMs,
              *std::min_element(qel.begin(), qel.end()), *std::max_element(qel.begin(), qel.end()));
  std::printf("what qel adds:                          median %7.1f ms (goal: at most 100 ms)\n", qelMs - introMs);
  return 0;
}
