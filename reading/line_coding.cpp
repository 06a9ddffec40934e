// The stored form of a line: tabs expanded, the cut at 128.
#include "reading/line_coding.hpp"

#include <algorithm>

#include "toolkit/text.hpp"

namespace reading {

namespace {

// Expands one line into its fixed stored form and reports whether text was lost: the expansion
// tells how many input bytes it took, and the untaken rest decides the answer.
constexpr int kTabSize = 8;

}  // namespace

bool MakeStoredLine(std::string_view chars, bool truncated, StoredLine& line, const bool* pictures) {
  std::size_t length = 0;
  // Reads pictures without a null check, so it may be used only where pictureOfTab is true.
  const auto isTab = [chars, pictures](std::size_t i) { return chars[i] == '\t' && !pictures[i]; };
  const bool pictureOfTab = pictures != nullptr && [&] {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars[i] == '\t' && pictures[i]) return true;
    }
    return false;
  }();
  const std::size_t taken = pictureOfTab
                                ? toolkit::ExpandTabsWhere(chars, kTabSize, line.chars, kLineCapacity, length, isTab)
                                : toolkit::ExpandTabs(chars, kTabSize, line.chars, kLineCapacity, length);
  // Fits the one length byte, as the capacity is 128.
  line.length = static_cast<std::uint8_t>(length);
  const std::string_view dropped = chars.substr(taken);
  return truncated || std::any_of(dropped.begin(), dropped.end(), [](char c) { return c != ' ' && c != '\t'; });
}

}  // namespace reading
