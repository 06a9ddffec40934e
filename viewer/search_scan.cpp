// The scan behind the text search (Boyer-Moore-Horspool over one line).
//
// The line is never copied or converted: with case ignored each line byte is
// folded through a 256-byte table as it is looked at, and the pattern was
// folded once when it was built. Lines shorter than the pattern hold no hit.
#include "viewer/search_scan.hpp"

#include <algorithm>

#include "platform/text/case_fold.hpp"

namespace viewer {

namespace {

// The skipping steps read one table per step: lineShift is 0 where the line
// byte folds to the pattern's last character, which is the only place the
// rest of the pattern is compared (right to left, each line byte folded).
// After a failed compare the shift is the SkipTable entry of that character.
template <bool kFold>
int Scan(const SearchPattern& pattern, const unsigned char* line, std::size_t len) {
  const auto* pat = reinterpret_cast<const unsigned char*>(pattern.text.data());
  const std::size_t m = pattern.text.size();
  const std::uint8_t* fold = pattern.fold;
  const std::uint8_t* shift = pattern.lineShift.data();
  const std::size_t lastShift = pattern.SkipTable[pat[m - 1]];
  const unsigned char* end = line + len;
  for (const unsigned char* at = line + m - 1; at < end;) {  // at: under the last position
    const std::uint8_t k = shift[*at];
    if (k != 0) {
      at += k;
      continue;
    }
    std::size_t i = m - 1;  // pattern characters still to compare, right to left
    while (i > 0) {
      unsigned char d = at[static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(m)];
      if constexpr (kFold) d = fold[d];
      if (d != pat[i - 1]) break;
      --i;
    }
    if (i == 0) return static_cast<int>(at - line - (m - 1)) + 1;
    at += lastShift;
  }
  return 0;
}

}  // namespace

SearchPattern BuildPattern(std::string_view text, bool ignoreCase) {
  SearchPattern pattern;
  pattern.text.assign(text);
  if (ignoreCase) {
    pattern.fold = platform::kUpperCaseTable.data();
    for (char& c : pattern.text) c = static_cast<char>(pattern.fold[static_cast<unsigned char>(c)]);
  }
  // A stored line is at most 128 characters, so a longer text is never
  // scanned and its shifts need not fit.
  const std::size_t m = pattern.text.size();
  pattern.SkipTable.fill(static_cast<std::uint8_t>(m));
  for (std::size_t i = 0; i + 1 < m; ++i) {
    pattern.SkipTable[static_cast<unsigned char>(pattern.text[i])] = static_cast<std::uint8_t>(m - 1 - i);
  }
  if (m == 0) return pattern;
  const auto last = static_cast<unsigned char>(pattern.text[m - 1]);
  for (int c = 0; c < 256; ++c) {
    const unsigned char folded = ignoreCase ? pattern.fold[c] : static_cast<unsigned char>(c);
    pattern.lineShift[c] = folded == last ? 0 : pattern.SkipTable[folded];
  }
  return pattern;
}

int ScanLine(const SearchPattern& pattern, std::string_view line) {
  const std::size_t m = pattern.text.size();
  if (m == 0 || m > 255 || line.size() < m) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  return pattern.fold != nullptr ? Scan<true>(pattern, bytes, line.size())
                            : Scan<false>(pattern, bytes, line.size());
}

HitView ViewForHit(int topLine, int colOffset, int textRows, int textWidth, int hitLine,
                   int hitColumn, int n) {
  HitView view{topLine, colOffset};
  if (hitLine >= topLine + textRows) view.TopLine = hitLine - 2;
  if ((n + hitColumn + 2) - (view.ColOffset - 1) > textWidth) {
    view.ColOffset = n + hitColumn + 2 - textWidth;
  }
  if (hitColumn - 2 < view.ColOffset) view.ColOffset = std::max(hitColumn - 2, 1);
  return view;
}

}  // namespace viewer
