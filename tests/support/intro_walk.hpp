// Test support: a person's walk from the intro's opening picture to the
// disk's menu, as one table (intro_walk.tsv, which the page's test reads
// too), and the walk on anything that shows a screen and takes keys by
// name (the pseudo-terminal rig; the window and the page map the names).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

struct WalkStep {
  std::string shows;  // what the screen shows before the key
  std::string key;    // the key's name ("Enter", "x"); empty: none
  int timeoutMs = 0;  // how long a terminal may take to show it
  int settleMs = 0;   // waited before the key
};

// The walk's steps, in order: the picture, the title's prompt, the remarks, the menu.
inline const std::vector<WalkStep>& IntroWalk() {
  static const std::vector<WalkStep> steps = [] {
    std::vector<WalkStep> read;
    std::ifstream table(std::string(QEL_TEST_SUPPORT_DIR) + "/intro_walk.tsv");
    for (std::string line; std::getline(table, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
      if (fields.size() == 4) read.push_back({fields[0], fields[1], std::stoi(fields[2]), std::stoi(fields[3])});
    }
    return read;
  }();
  return steps;
}

// The steps from the one that shows first to the one that shows last
// (IntroWalk's texts), each a text waited for, then its key.
template <class Terminal>
void Walk(Terminal& term, const std::string& first, const std::string& last) {
  bool walking = false;
  for (const WalkStep& step : IntroWalk()) {
    walking = walking || step.shows == first;
    if (!walking) continue;
    ASSERT_TRUE(term.WaitForText(step.shows, step.timeoutMs)) << term.ScreenText();
    if (step.settleMs > 0) term.Settle(step.settleMs);
    if (!step.key.empty()) term.Press(step.key);
    if (step.shows == last) return;
  }
  FAIL() << "the walk has no step from \"" << first << "\" to \"" << last << "\"";
}

// The whole walk: from the opening picture to the menu.
template <class Terminal>
void WalkIntoTheMenu(Terminal& term) {
  ASSERT_FALSE(IntroWalk().empty()) << "intro_walk.tsv is not there or holds no step";
  Walk(term, IntroWalk().front().shows, IntroWalk().back().shows);
}

}  // namespace test_support
