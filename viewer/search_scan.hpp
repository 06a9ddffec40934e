// The scan behind the text search: a search text prepared once per search
// (folded when case is ignored, with its Boyer-Moore-Horspool skip table), the
// scan of one stored line in place, and where the view goes for a hit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

struct SearchPattern {
  std::string text;                          // the search text, upper-cased when case is ignored
  std::array<std::uint8_t, 256> SkipTable{};  // shift for the (folded) byte under the last position
  const std::uint8_t* fold = nullptr;         // the case fold's table when case is ignored, else null
  // SkipTable looked up through the fold for each raw line byte, and 0 for a
  // byte that folds to the pattern's last character: one load per step of
  // the scan instead of a fold and a skip lookup.
  std::array<std::uint8_t, 256> lineShift{};
};

// Prepares text for scanning; an empty text never matches.
SearchPattern BuildPattern(std::string_view text, bool ignoreCase);

// The 1-based column of the leftmost occurrence of the pattern in line, 0 for
// none. The line is read in place, each byte folded as it is compared.
int ScanLine(const SearchPattern& pattern, std::string_view line);

// The view after a hit of length n at column P of line L.
struct HitView {
  int TopLine;
  int ColOffset;  // at least 1
};
// The hit's line goes to the third text row when it lies below the view;
// the columns are chosen so that two columns before and after the hit show.
HitView ViewForHit(int topLine, int colOffset, int textRows, int textWidth, int hitLine,
                   int hitColumn, int n);

}  // namespace viewer
