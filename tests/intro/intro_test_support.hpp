// Helpers for the intro's tests: a random source that plays back given
// numbers, a module starter that records the hand-over, and the runner that
// catches the program's end (tests/support). Disks are scratch directories.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intro/module_starter.hpp"
#include "intro/random_source.hpp"
#include "tests/support/program_end.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace intro_test {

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

// Records the paths it is asked to start. With failWith 0 the start
// succeeds: the run ends there with exit code 0, as the program ends by
// being replaced; else Start returns failWith as an execv would.
class RecordingStarter final : public intro::ModuleStarter {
 public:
  explicit RecordingStarter(int failWith = 0) : failWith_(failWith) {}
  int Start(const std::string& path) override {
    started.push_back(path);
    if (failWith_ != 0) return failWith_;
    throw platform::ProgramEnd{platform::HandOver(path)};
  }
  std::vector<std::string> started;

 private:
  int failWith_;
};

using test_support::RunToEnd;

}  // namespace intro_test
