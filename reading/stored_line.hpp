// A line as the viewer's store holds it, and the limits of a text read by
// the viewer's rules: 128 characters a line, 64000 lines a text. The site's
// article pages keep the same limits, so a page shows what tavrex shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace reading {

constexpr int kMaxLines = 64000;
constexpr int kLineCapacity = 128;  // characters of a stored line, and the last column

// One element of the line store: a length byte and 128 character bytes.
struct StoredLine {
  std::uint8_t length = 0;
  char chars[kLineCapacity] = {};
  std::string_view View() const { return {chars, length}; }
};
static_assert(sizeof(StoredLine) == 129);

}  // namespace reading
