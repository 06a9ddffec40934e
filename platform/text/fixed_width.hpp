// Fixed texts laid out in columns (the help lines, the copy notice, the title
// panel's boxes): their tables are checked at compile time, so a line one
// character short or long never reaches a screen.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// True when every line of lines is exactly width characters (code-page-437 bytes).
constexpr bool AllOfWidth(const auto& lines, std::size_t width) {
  for (std::string_view line : lines) {
    if (line.size() != width) return false;
  }
  return true;
}

}  // namespace platform
