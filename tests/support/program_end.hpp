// Test support for a program's end from deep inside its run (a ProgramEnd):
// the part under test is run alone and the end it throws caught here, as the
// run's top would catch it; outcomes printed readably.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/system/program_outcome.hpp"

namespace platform {

// An outcome as a failing test shows it.
inline void PrintTo(const ProgramOutcome& outcome, std::ostream* out) {
  *out << "{exit code " << outcome.exitCode << ", \"" << outcome.explanation << "\"";
  if (!outcome.handedOverTo.empty()) *out << ", handed over to " << outcome.handedOverTo;
  if (outcome.signal != 0) *out << ", signal " << outcome.signal;
  *out << "}";
}

}  // namespace platform

namespace test_support {

// Runs body and returns the outcome it ended with; fails the test if it returned.
inline platform::ProgramOutcome RunToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const platform::ProgramEnd& end) {
    return end.outcome;
  }
  ADD_FAILURE() << "the program did not end";
  return {};
}

}  // namespace test_support
