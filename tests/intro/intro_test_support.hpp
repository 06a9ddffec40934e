// Helpers for the intro's tests: a temporary disk directory, a random source
// that plays back given numbers, and a runner that catches the program's end.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intro/program_end.hpp"
#include "intro/random_source.hpp"

namespace intro_test {

// A directory that is removed with everything in it at the end of the test.
class TempDisk {
 public:
  TempDisk() {
    std::string pattern = (std::filesystem::temp_directory_path() / "intro_test_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDisk() { std::filesystem::remove_all(path_); }
  TempDisk(const TempDisk&) = delete;
  TempDisk& operator=(const TempDisk&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
    chmod(File(name).c_str(), mode);
  }

 private:
  std::string path_;
};

// count lines "<prefix> n" joined with CR LF, the last one ended too.
inline std::string NumberedLines(const std::string& prefix, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += prefix + " " + std::to_string(i) + "\r\n";
  return text;
}

// Plays back the given numbers, then repeats the last; records each seed.
class ScriptedRandom final : public intro::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values = {0.5}) : values_(values.begin(), values.end()) {}
  void Seed(double seconds) override { seeds.push_back(seconds); }
  double Next() override {
    const double v = values_.front();
    if (values_.size() > 1) values_.pop_front();
    ++drawn;
    return v;
  }
  std::vector<double> seeds;
  int drawn = 0;

 private:
  std::deque<double> values_;
};

// Runs body and returns the outcome it ended with; fails the test if it returned.
inline intro::IntroOutcome RunToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const intro::ProgramEnd& end) {
    return end.outcome;
  }
  ADD_FAILURE() << "the program did not end";
  return {};
}

}  // namespace intro_test
