// The explanation lines: a failed start names what is missing.
#include "intro/error_explanation.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "intro/module_start.hpp"

namespace {

// Gives ExecFailureExplanation a path, the module's first bytes and an errno value, and compares
// the whole text. With ENOENT the bytes decide: a #! line names its interpreter, without arguments
// and with control bytes shown as ?, while an ELF header points to the loader. EACCES speaks of
// permissions even for a script.
TEST(ExecFailureExplanation, NamesWhatIsMissing) {
  struct Case {
    std::string header;
    int error;
    std::string explanation;
  };
  const Case cases[] = {
      {"#! /geen/tolk -x\necho\n", ENOENT, "MAIN.TBC kan niet gestart worden: de interpreter /geen/tolk bestaat niet"},
      {"#!/x\x1b[2J\n", ENOENT, "MAIN.TBC kan niet gestart worden: de interpreter /x?[2J bestaat niet"},
      {"\x7F" "ELF", ENOENT,
       "MAIN.TBC kan niet gestart worden: de lader van gedeelde bibliotheken die het programma noemt, bestaat niet"},
      {"#!/bin/sh\n", EACCES, "MAIN.TBC kan niet gestart worden: geen toegang, de rechten staan het niet toe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(intro::ExecFailureExplanation("./MAIN.TBC", c.header, c.error), c.explanation);
  }
}

}  // namespace
