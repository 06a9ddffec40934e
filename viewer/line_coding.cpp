// The stored form of a line: tabs expanded, the cut at 128.
#include "viewer/line_coding.hpp"

#include <algorithm>
#include <cstring>

namespace viewer {

namespace {

constexpr std::size_t kTabSize = 8;

}  // namespace

bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line) {
  auto nonBlank = [](char c) { return c != ' ' && c != '\t'; };
  // Without a tab, columns and source positions coincide, so one copy does; bytes of line.chars
  // past length keep their old contents.
  if (std::memchr(chars.data(), '\t', chars.size()) == nullptr) {
    const std::size_t kept = std::min<std::size_t>(chars.size(), kLineCapacity);
    line.length = static_cast<std::uint8_t>(kept);
    std::memcpy(line.chars, chars.data(), kept);
    // Dropped spaces and tabs don't count: 130 characters ending in two spaces give false unless
    // truncated is set.
    return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(kept), chars.end(), nonBlank);
  }
  std::size_t column = 0;
  std::size_t i = 0;
  for (; i < chars.size() && column < kLineCapacity; ++i) {
    if (chars[i] == '\t') {
      // A tab always advances: from column 3 to 8, from 8 to 16.
      const std::size_t next = std::min(column + kTabSize - column % kTabSize, std::size_t{kLineCapacity});
      std::memset(line.chars + column, ' ', next - column);
      column = next;
    } else {
      line.chars[column++] = chars[i];
    }
  }
  line.length = static_cast<std::uint8_t>(column);
  // The scan starts at i, not column, because expanded tabs put column ahead of the source
  // position.
  return truncated || std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(i), chars.end(), nonBlank);
}

}  // namespace viewer
