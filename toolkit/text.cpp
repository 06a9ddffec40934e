// Text helpers over code-page-437 byte strings and "/"-separated paths.
#include "toolkit/text.hpp"

#include <algorithm>
#include <vector>

#include "platform/text/case_fold.hpp"
#include "platform/text/dos_files.hpp"

namespace toolkit {

// Builds new strings from the text it is given, except in ExpandTabs, which fills the caller's
// buffer and leaves text with tabs to the header's template.
unsigned char UpperCase(unsigned char c) { return platform::FoldCase(c); }

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(platform::FoldCase(static_cast<unsigned char>(c)));
  return result;
}

std::string PadRight(std::string_view text, size_t n) {
  std::string result(text);
  if (result.size() < n) result.append(n - result.size(), ' ');
  return result;
}

std::string LongToText(long n) { return std::to_string(n); }

std::size_t ExpandTabs(std::string_view text, int tabSize, char* out, std::size_t capacity, std::size_t& length) {
  if (text.find('\t') == std::string_view::npos) {  // most lines of most texts
    // Without tabs each character fills one column, so the count taken equals the count written:
    // 100 characters into room for 80 give 80 for both.
    length = std::min(text.size(), capacity);
    std::copy_n(text.data(), length, out);
    return length;
  }
  return ExpandTabsWhere(text, tabSize, out, capacity, length, [text](std::size_t i) { return text[i] == '\t'; });
}

std::string NormalisePath(std::string_view path) {
  if (path.empty()) return {};
  const bool absolute = path.front() == '/';
  const bool trailingSlash = path.back() == '/';
  std::vector<std::string_view> parts = platform::PathComponents(path);
  // Only "." goes; ".." stays, because behind a symbolic link it can lead somewhere other than the
  // preceding component suggests.
  std::erase(parts, ".");
  std::string result = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result.push_back('/');
    result.append(parts[i]);
  }
  // Must come before the trailing slash is added: "/./" gives "/", where another slash would make
  // "//", and "./" gives ".".
  if (parts.empty()) return absolute ? "/" : ".";
  if (trailingSlash) result.push_back('/');
  return result;
}

}  // namespace toolkit
