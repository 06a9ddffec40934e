// Text helpers over code-page-437 byte strings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// a-z to A-Z and the accented small letters of code page 437 to their capitals
// (or plain capitals where code page 437 has none); every other byte unchanged.
unsigned char UpperCase(unsigned char c);
std::string UpperCase(std::string_view text);

// text padded with blanks on the right to n characters (a longer text is kept whole).
std::string PadRight(std::string_view text, size_t n);
// The decimal text of n.
std::string LongToText(long n);
// Copies text into out (room for capacity characters) with each tab replaced
// by blanks up to the next stop (stops every tabSize columns: 9, 17, ... for
// 8), until out is full. length gets the characters written; returns how
// many characters of text were taken (a tab cut at the end is taken).
std::size_t ExpandTabs(std::string_view text, int tabSize, char* out, std::size_t capacity, std::size_t& length);
// As ExpandTabs, where character i of text is a tab when isTab(i) says so (a
// decoded text's picture of byte 9 is no tab).
template <typename IsTab>
std::size_t ExpandTabsWhere(std::string_view text, int tabSize, char* out, std::size_t capacity,
                            std::size_t& length, IsTab isTab) {
  const std::size_t stop = static_cast<std::size_t>(tabSize > 1 ? tabSize : 1);
  std::size_t column = 0;
  std::size_t i = 0;
  for (; i < text.size() && column < capacity; ++i) {
    if (isTab(i)) {
      const std::size_t next = std::min(column + stop - column % stop, capacity);
      std::fill(out + column, out + next, ' ');
      column = next;
    } else {
      out[column++] = text[i];
    }
  }
  length = column;
  return i;
}
// The path with repeated "/" and "." components removed; otherwise unchanged
// (never upper-cased or cut: a changed path could open another file).
std::string NormalisePath(std::string_view path);

}  // namespace toolkit
