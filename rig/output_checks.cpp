// The checks walk the output as a terminal parses it (ECMA-48): Esc starts a
// sequence; CSI takes parameter bytes, then intermediate bytes, then one
// final byte; other escapes take intermediate bytes and one final byte.
#include "rig/output_checks.hpp"

#include <cstddef>

namespace e2e {

namespace {

constexpr char kEsc = '\x1b';

bool Parameter(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool Intermediate(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool Final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

// The end of the sequence at output[start] (an Esc), or npos when it is cut off.
std::size_t SequenceEnd(std::string_view output, std::size_t start) {
  std::size_t i = start + 1;
  if (i >= output.size()) return std::string_view::npos;
  if (output[i] == '[') {
    ++i;
    while (i < output.size() && Parameter(static_cast<unsigned char>(output[i]))) ++i;
    while (i < output.size() && Intermediate(static_cast<unsigned char>(output[i]))) ++i;
    if (i < output.size() && Final(static_cast<unsigned char>(output[i]))) return i + 1;
    return std::string_view::npos;
  }
  while (i < output.size() && Intermediate(static_cast<unsigned char>(output[i]))) ++i;
  if (i < output.size() && static_cast<unsigned char>(output[i]) >= 0x30 && static_cast<unsigned char>(output[i]) <= 0x7E) {
    return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

int CutSequences(std::string_view output) {
  int cut = 0;
  for (std::size_t i = 0; i < output.size();) {
    if (output[i] != kEsc) {
      ++i;
      continue;
    }
    const std::size_t end = SequenceEnd(output, i);
    if (end == std::string_view::npos) {
      ++cut;
      ++i;
    } else {
      i = end;
    }
  }
  return cut;
}

bool HoldsPaddingText(std::string_view output) { return output.find("$<") != std::string_view::npos; }

int HighBytes(std::string_view output) {
  int high = 0;
  for (std::size_t i = 0; i < output.size();) {
    if (output[i] == kEsc) {
      const std::size_t end = SequenceEnd(output, i);
      i = end == std::string_view::npos ? i + 1 : end;
      continue;
    }
    high += static_cast<unsigned char>(output[i]) >= 0x80 ? 1 : 0;
    ++i;
  }
  return high;
}

}  // namespace e2e
