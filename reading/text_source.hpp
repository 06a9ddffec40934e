// What the viewer reads a text from: a regular file, whose size is known and
// whose reads never wait, or a stream (a pipe, a FIFO, a character device, a
// file of /proc that shows no size, or standard input), read until its end
// with the keyboard heard while it waits. Opening never waits: a FIFO
// without a writer is opened at once and waited for while reading. A source
// owns its descriptor: one still open is closed when the source goes, also
// when a fatal error ends the run while the text is being read. The SAUCE
// block at a regular file's end (art/sauce.hpp) is no part of its text.
#pragma once

#include <string>
#include <string_view>

namespace reading {

struct TextSource {
  TextSource() = default;
  ~TextSource();
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  int fd = -1;
  bool isStream = false;  // the size is what is read; every read is waited for by poll
  long size = -1;         // bytes of a regular file (-1 for a stream)
  long textBytes = -1;    // bytes of a regular file before its SAUCE block (-1: all of them)
  std::string path;       // as opened; "-" for standard input
};

enum class OpenOutcome {
  Opened,
  IsDirectory,  // a directory cannot be read as a text
  Failed,       // not there any more, not readable, or its kind cannot be told
};

// The name that stands for standard input.
inline constexpr std::string_view kStandardInputName = "-";

// Opens path for reading.
OpenOutcome OpenText(const std::string& path, TextSource& source);
// Standard input as a stream (its own descriptor, so closing it leaves fd 0).
OpenOutcome OpenStandardInput(TextSource& source);
// Closes the source; false when closing failed.
bool CloseText(TextSource& source);
// For a source opened by a name that stands for a descriptor ("-",
// /dev/fd/N, /proc/self/fd/N as <(cmd) gives them), the name of what it
// holds: "(pijp)", "(socket)", the path of the file behind it, or
// "(stroom)"; empty for any other name.
std::string DescriptorName(const TextSource& source);

}  // namespace reading
