// Loading a text file into the line store. Paths are kept whole for
// opening; only what is shown is fitted to its field. The first screen is
// drawn and presented as soon as TextRows lines are read, while the rest of
// the file is still loading.
#include "viewer/load_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/code_page.hpp"
#include "platform/dos_files.hpp"
#include "toolkit/files.hpp"
#include "toolkit/text.hpp"
#include "viewer/line_reader.hpp"
#include "viewer/line_store.hpp"
#include "viewer/messages.hpp"
#include "viewer/screen.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

constexpr int kTabSize = 8;

// The line as stored: tabs expanded, cut to 128 characters.
void MakeStoredLine(const char* chars, std::size_t length, StoredLine& line) {
  if (std::memchr(chars, '\t', length) == nullptr) {
    line.Length = static_cast<std::uint8_t>(std::min<std::size_t>(length, kLineCapacity));
    std::memcpy(line.Chars, chars, line.Length);
    return;
  }
  const std::string expanded = toolkit::ExpandTabs(std::string_view(chars, length), kTabSize);
  line.Length = static_cast<std::uint8_t>(std::min<std::size_t>(expanded.size(), kLineCapacity));
  std::memcpy(line.Chars, expanded.data(), line.Length);
}

// Opens the file for reading; a directory cannot be opened as a text file.
int OpenTextFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads every line of the file (at most 64000) into the store.
void ReadLines(ViewerState& state, int fd) {
  LineReader reader(fd);
  std::array<char, kLineReadLimit> raw;
  StoredLine line;
  while (state.LineCount < kMaxLines && !reader.AtEnd()) {
    const std::size_t length = reader.ReadLine(raw);
    if (reader.Failed()) FatalError(state, kReadError);
    MakeStoredLine(raw.data(), length, line);
    StoreLine(state, static_cast<std::uint16_t>(state.LineCount + 1), line);
    ++state.LineCount;
    if (state.LineCount == state.TextRows) {
      RedrawText(state);
      state.Tk.Present();
    }
  }
  if (reader.Failed()) FatalError(state, kReadError);
}

}  // namespace

std::string LoadingMessage(const std::string& fileName, int width) {
  const std::size_t fixed = kLoadingPrefix.size() + kLoadingSuffix.size();
  std::string shown = fileName;
  const std::size_t room = width > static_cast<int>(fixed) ? width - fixed : 0;
  if (shown.size() > room) {
    const std::size_t tail = room > kLoadingSuffix.size() ? room - kLoadingSuffix.size() : 0;
    shown = std::string(kLoadingSuffix) + shown.substr(shown.size() - tail);
  }
  return std::string(kLoadingPrefix) + shown + std::string(kLoadingSuffix);
}

void LoadFile(ViewerState& state, const std::string& name) {
  state.FileName = toolkit::NormalisePath(name);
  const std::string shownName = platform::Utf8ToCp437(state.FileName);
  state.ShortName = platform::NamePart(shownName).substr(0, kShortNameWidth);
  state.ShortName = toolkit::PadRight(state.ShortName, kShortNameWidth);
  state.ColOffset = 1;
  state.TopLine = 1;
  state.LineCount = 0;

  const int fd = OpenTextFile(state.FileName);
  if (fd < 0) FatalError(state, kOpenError);
  const long size = toolkit::OpenFileSize(fd);
  if (size < 0) FatalError(state, kReadError);
  state.BytesText = toolkit::LongToText(size);

  ShowMessage(state, LoadingMessage(shownName, state.Tk.ScreenColumns() - 2));
  ReadLines(state, fd);

  state.TotalText = NumberText(state.LineCount, 5);
  if (state.LineCount < state.TextRows) {
    state.LastTop = std::max<std::uint16_t>(state.LineCount, 1);
    RedrawText(state);
  } else {
    state.LastTop = static_cast<std::uint16_t>(state.LineCount - state.TextRows + 1);
  }
  ClearStatusLine(state);
  if (::close(fd) != 0) FatalError(state, kCloseError);
  state.Bookmarks = {};
  state.StatusHidden = false;
}

}  // namespace viewer
