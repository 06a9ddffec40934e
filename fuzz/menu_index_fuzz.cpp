// MENU.IDX from any bytes: every entry's name stays on the disk (relative,
// no "..", "\" turned into "/"); no line end or Ctrl-Z reaches a name, nor a
// title or the heading of a file in code page 437 (a UTF-8 file's pictures
// of the PC font, as ♪, become those bytes: cells show them as pictures);
// and the index written out again from what was read reads the same.
// Input: the file's bytes.
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "menu/index_file.hpp"
#include "platform/text/dos_files.hpp"

namespace {

bool HasLineEnd(std::string_view text) { return text.find_first_of("\r\n\x1a") != std::string_view::npos; }

// What was read, as an editor would write it.
std::string Written(const menu::IndexFile& index) {
  std::string out;
  if (!index.heading.empty()) out += "* " + index.heading + "\r\n";
  for (const menu::IndexEntry& entry : index.entries) {
    const bool quoted = entry.fileName.find_first_of(" \t") != std::string::npos || entry.fileName.front() == ';' ||
                        entry.fileName.front() == '*';
    out += quoted ? "\"" + entry.fileName + "\"" : entry.fileName;
    out += "  " + entry.title + "\r\n";
  }
  return out;
}

bool HasHighByte(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const menu::IndexFile index = menu::ParseIndexFile(bytes);
  const bool cp437 = !HasHighByte(bytes.substr(0, bytes.find('\x1a')));  // nothing decoded from UTF-8
  fuzz::Expect(!cp437 || !HasLineEnd(index.heading), "a line end in the heading " + fuzz::Shown(index.heading));
  for (const menu::IndexEntry& entry : index.entries) {
    const std::string shown = fuzz::Shown(entry.fileName);
    fuzz::Expect(platform::NameStaysInside(entry.fileName), "a name that leaves the disk: " + shown);
    fuzz::Expect(entry.fileName.find('\\') == std::string::npos, "a DOS separator in " + shown);
    fuzz::Expect(!HasLineEnd(entry.fileName), "a line end in the name " + shown);
    fuzz::Expect(!cp437 || !HasLineEnd(entry.title), "a line end in the title of " + shown);
  }
  // Written out again in code page 437, so only where nothing was decoded.
  if (!cp437) return 0;
  const menu::IndexFile again = menu::ParseIndexFile(Written(index));
  fuzz::Expect(again.heading == index.heading, "the heading reads otherwise written out: " + fuzz::Shown(again.heading));
  fuzz::Expect(again.entries.size() == index.entries.size(), "entries come and go written out");
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    const menu::IndexEntry& was = index.entries[i];
    const menu::IndexEntry& is = again.entries[i];
    fuzz::Expect(is.fileName == was.fileName && is.title == was.title,
                 "entry " + fuzz::Shown(was.fileName) + " / " + fuzz::Shown(was.title) + " reads " +
                     fuzz::Shown(is.fileName) + " / " + fuzz::Shown(is.title) + " written out");
  }
  return 0;
}
