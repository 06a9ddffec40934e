// Reading line tables: the line rules on bytes, and the file around them.
#include "intro/line_table.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "intro/error_explanation.hpp"
#include "intro/error_report.hpp"
#include "intro/file_lookup.hpp"
#include "platform/system/fd_io.hpp"

namespace intro {

namespace {
constexpr char kReturn = 13, kLineFeed = 10, kEndOfFile = 26;
// The disk's line files are a few kilobytes; reading stops after this much,
// so a device or an endless file under the name cannot hold the intro up.
constexpr size_t kMaxFileBytes = 1 << 20;

// One line from data at pos; pos moves past it and its line end.
std::string ReadOneLine(std::string_view data, size_t& pos) {
  std::string line;
  bool afterLineFeed = false;
  while (pos < data.size() && line.size() < static_cast<size_t>(kMaxLineRead)) {
    const char c = data[pos];
    if (c == kReturn && !afterLineFeed) break;
    line.push_back(c);
    afterLineFeed = c == kLineFeed;
    ++pos;
  }
  // The line end: a carriage return (also right after 255 characters) and the
  // line feeds that follow it.
  if (pos < data.size() && data[pos] == kReturn && !afterLineFeed) {
    ++pos;
    while (pos < data.size() && data[pos] == kLineFeed) ++pos;
  }
  return line;
}

struct FileFailure {
  ErrorNumber number;
  int error;     // the errno value
  bool opening;  // the open failed, not a read
};

// The whole file, or how reading it failed.
std::optional<FileFailure> ReadWholeFile(const std::string& path, std::string& data) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileFailure{OpenErrorNumber(errno), errno, true};
  char buffer[8192];
  std::optional<FileFailure> result;
  for (;;) {
    const ssize_t n = platform::ReadSome(fd, buffer, sizeof buffer);
    if (n < 0) {
      result = FileFailure{errno == EISDIR ? ErrorNumber::AccessDenied : ErrorNumber::DeviceIo, errno, false};
      break;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
    const bool endMark = std::string_view(buffer, static_cast<size_t>(n)).find(kEndOfFile) != std::string_view::npos;
    if (endMark || data.size() >= kMaxFileBytes) break;
  }
  close(fd);
  return result;
}
}  // namespace

LineReadResult ReadLines(std::string_view data, int count) {
  const size_t end = data.find(kEndOfFile);
  if (end != std::string_view::npos) data = data.substr(0, end);
  LineReadResult result;
  result.lineFeedsOnly = data.find(kLineFeed) != std::string_view::npos && data.find(kReturn) == std::string_view::npos;
  size_t pos = 0;
  while (static_cast<int>(result.lines.size()) < count) {
    if (pos >= data.size()) return result;  // a read that finds nothing left
    result.lines.push_back(ReadOneLine(data, pos));
  }
  result.complete = true;
  return result;
}

std::vector<std::string> LoadLineTable(TextScreen& screen, const std::string& directory,
                                       std::string_view fileName, int count) {
  const std::string path = FindInDirectory(directory, fileName);
  std::string data;
  if (const auto failure = ReadWholeFile(path, data)) {
    screen.StopWithError(failure->number, failure->opening
                                              ? OpenFailureExplanation(path, directory, failure->error)
                                              : ReadFailureExplanation(path, failure->error));
  }
  LineReadResult result = ReadLines(data, count);
  if (!result.complete) {
    const int found = static_cast<int>(result.lines.size());
    screen.StopWithError(ErrorNumber::InputPastEnd, result.lineFeedsOnly
                                                        ? LineFeedFileExplanation(path, found, count)
                                                        : ShortFileExplanation(path, found, count));
  }
  return std::move(result.lines);
}

}  // namespace intro
