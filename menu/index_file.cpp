// Reading MENU.IDX line by line; a line ends at CR, LF or both.
#include "menu/index_file.hpp"

#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"

namespace menu {

namespace {

constexpr char kCtrlZ = 0x1A;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Title(std::string_view raw, bool utf8) {
  return utf8 ? platform::Utf8ToCp437(raw) : std::string(raw);
}

// One entry line: the name (quoted, or up to the first blank), then the title.
IndexEntry ParseEntry(std::string_view line, bool utf8) {
  IndexEntry entry;
  std::string_view rest;
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    entry.fileName = std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    rest = close == std::string_view::npos ? std::string_view() : line.substr(close + 1);
  } else {
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    entry.fileName = std::string(line.substr(0, end));
    rest = line.substr(end);
  }
  for (char& c : entry.fileName) {
    if (c == '\\') c = '/';
  }
  entry.title = Title(Trim(rest), utf8);
  return entry;
}

}  // namespace

IndexFile ParseIndexFile(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(kCtrlZ));
  // Read up to a limit, so it may end in a cut-off character.
  const bool utf8 = platform::Utf8KindOf(bytes, true) == platform::Utf8Kind::Utf8;
  if (utf8) bytes = platform::WithoutByteOrderMark(bytes);
  IndexFile index;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = Trim(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '*') {
      if (index.heading.empty()) index.heading = Title(Trim(line.substr(1)), utf8);
      continue;
    }
    IndexEntry entry = ParseEntry(line, utf8);
    if (platform::NameStaysInside(entry.fileName)) index.entries.push_back(std::move(entry));
  }
  return index;
}

}  // namespace menu
