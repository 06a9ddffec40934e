// Test support for a program's end from deep inside its run (a ProgramEnd):
// the part under test is run alone and the end it throws caught here, as the
// run's top would catch it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/system/program_outcome.hpp"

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
