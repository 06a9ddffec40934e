// The presenter's emulated screen (emulated_screen.hpp) for GoogleTest: a
// terminal's capabilities loaded, and the emulated screen checked as an
// assertion.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/emulated_screen.hpp"

namespace platform::testing_support {

inline TerminalCapabilities Load(const char* term) {
  TerminalCapabilities caps;
  std::string error;
  EXPECT_TRUE(LoadTerminalCapabilities(term, caps, error)) << error;
  return caps;
}

// The emulated screen shows video memory in every cell.
inline ::testing::AssertionResult ShowsAll(const Emulator& emulator, const TerminalPresenter& presenter,
                                           const VideoMemory& video, const Charset& set = Charset(),
                                           bool pcFont = false) {
  const std::string difference = ScreenDifference(emulator, presenter, video, set, pcFont);
  if (difference.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << difference;
}

}  // namespace platform::testing_support
