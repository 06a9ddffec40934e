// Test support: the contents of text files the tests read.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// count lines "<prefix> n" (n from 1), each ended by lineEnd.
inline std::string NumberedLines(int count, std::string_view prefix = "Regel", std::string_view lineEnd = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text.append(prefix);
    text.push_back(' ');
    text.append(std::to_string(i));
    text.append(lineEnd);
  }
  return text;
}

}  // namespace test_support
