// The search scan on its own: folding, leftmost hits, the skip table, the view
// a hit leads to, and a cross-check against a plain search on folded copies.
#include "viewer/search_scan.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "toolkit/text.hpp"

namespace viewer {
namespace {

// One row of the ScanLine table: column is the expected result counted from 1, which leaves 0 free
// for a miss.
struct ScanCase {
  const char* name;
  std::string line;
  std::string text;
  bool ignoreCase;
  int column;  // 0: no hit
};

// cp437: e-diaeresis 137, e-acute 130, E-acute 144.
const std::string kFinancieel = "De financi\x89le zaken";

// Folding turns 137 into plain E, so financiele matches, but 130 into 144, which stays apart from
// E, so idee does not. A literal is split after a hex escape where the next letter would be read
// as another hex digit.
TEST(ScanLine, FindsTheLeftmostHit) {
  const ScanCase cases[] = {
      {"diaeresis folds to plain E", kFinancieel, "financiele", true, 4},
      {"capitals found with case ignored", "FINANCIELE", "financiele", true, 1},
      {"diaeresis kept apart with case", kFinancieel, "financiele", false, 0},
      {"e-acute folds to E-acute, not E", "een id\x82" "e", "idee", true, 0},
      {"typed e-acute finds E-acute", "ID\x90" "E", "id\x82" "e", true, 1},
      {"case kept: only the exact form", "abc Abc", "Abc", false, 5},
      {"case ignored: the first form", "abc Abc", "ABC", true, 1},
      {"second occurrence not the hit", "xxabcxxabc", "abc", false, 3},
      {"overlapping start", "bananas", "ana", false, 2},
      {"partial match then shift", "aaab", "aab", false, 2},
      {"hit at the very end", std::string(125, '.') + "end", "end", false, 126},
      {"line equal to the text", "woord", "woord", false, 1},
      {"text longer than the line", "kort", "korter", false, 0},
      {"one character", "x-y", "-", false, 2},
      {"bytes above 127 without folding", "a\xdb\xdb" "b", "\xdb" "b", false, 3},
      {"empty text finds nothing", "abc", "", true, 0},
  };
  for (const ScanCase& c : cases) {
    // The case choice goes into the pattern, so ScanLine gets the line unfolded and no flag.
    const SearchPattern pattern = BuildPattern(c.text, c.ignoreCase);
    EXPECT_EQ(ScanLine(pattern, c.line), c.column) << c.name;
  }
}

// A byte's shift is the length minus 1 minus its last index before the final position: for abcab,
// a gives 4 - 3 = 1 and c gives 4 - 2 = 2, while an absent byte gives the full 5. Counting the
// final position would give b a shift of 0, and the scan would not advance.
TEST(BuildPattern, SkipTableShiftsByTheLastEarlierPosition) {
  const SearchPattern pattern = BuildPattern("abcab", false);
  EXPECT_EQ(pattern.SkipTable['a'], 1);  // last at index 3 of 5
  EXPECT_EQ(pattern.SkipTable['b'], 3);  // index 4 is the last position, so index 1 counts
  EXPECT_EQ(pattern.SkipTable['c'], 2);
  EXPECT_EQ(pattern.SkipTable['z'], 5);
  EXPECT_EQ(BuildPattern("Ab", true).text, "AB");
}

// Random lines over a small alphabet with accented letters, checked against
// std::string::find on folded copies.
TEST(ScanLine, AgreesWithAPlainSearchOnFoldedCopies) {
  const std::string alphabet = "aAbB\x89" "E\x82\x90 ";
  // The fixed seed gives the same 5000 rounds on each run, so a failure can be repeated.
  std::mt19937 random(7);
  auto pick = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(alphabet[random() % alphabet.size()]);
    return s;
  };
  for (int round = 0; round < 5000; ++round) {
    const std::string line = pick(static_cast<int>(random() % 40));
    // The text has 1 to 4 characters, not 0: find places an empty text at index 0, which would
    // become column 1, while ScanLine reports 0.
    const std::string text = pick(1 + static_cast<int>(random() % 4));
    for (bool ignoreCase : {false, true}) {
      const std::string hay = ignoreCase ? toolkit::UpperCase(line) : line;
      const std::string needle = ignoreCase ? toolkit::UpperCase(text) : text;
      const std::size_t at = hay.find(needle);
      const int expected = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
      ASSERT_EQ(ScanLine(BuildPattern(text, ignoreCase), line), expected)
          << "line '" << line << "' text '" << text << "' ignoreCase " << ignoreCase;
    }
  }
}

struct ViewCase {
  const char* name;
  int top, col, line, column, n;
  int wantTop, wantCol;  // wantCol <= 1 means the first column
};

TEST(ViewForHit, PlacesTheHitInView) {
  const ViewCase cases[] = {
      {"hit in view keeps the top line", 1, 1, 10, 5, 3, 1, 1},
      {"hit on the last text row stays", 1, 1, 23, 5, 3, 1, 1},
      {"hit just below goes to row 3", 1, 1, 24, 5, 3, 22, 1},
      {"hit far below goes to row 3", 100, 1, 5000, 5, 3, 4998, 1},
      {"hit at column 1", 1, 40, 2, 1, 4, 1, 1},
      {"hit at column 2", 1, 40, 2, 2, 4, 1, 1},
      {"hit ending at column 100", 1, 1, 2, 91, 10, 1, 25},
      {"hit left of the view", 1, 60, 2, 30, 4, 1, 28},
      {"hit inside the width stays", 1, 1, 2, 50, 5, 1, 1},
  };
  for (const ViewCase& c : cases) {
    // The view is 23 rows by 78 columns, the text area of a 25 x 80 screen.
    const HitView view = ViewForHit(c.top, c.col, 23, 78, c.line, c.column, c.n);
    EXPECT_EQ(view.TopLine, c.wantTop) << c.name;
    EXPECT_EQ(view.ColOffset, c.wantCol) << c.name;
  }
}

}  // namespace
}  // namespace viewer
