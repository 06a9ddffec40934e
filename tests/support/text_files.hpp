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

// The viewer's commands' file: 100 lines "Regel n", CR LF ended, but line 40,
// "De financiële zaken" (cp437 137 for the e with diaeresis).
inline std::string CommandsFile() {
  std::string text;
  for (int i = 1; i <= 100; ++i) {
    text += i == 40 ? std::string("De financi\x89le zaken") : "Regel " + std::to_string(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace test_support
