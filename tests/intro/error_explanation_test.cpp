// The explanation lines: text from outside is made safe for the terminal
// before it is written, and a failed start names what is missing.
#include "intro/error_explanation.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "intro/module_start.hpp"

namespace {

TEST(Printable, ControlCharactersBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "/home/gebruiker/disk", "/home/gebruiker/disk"},
      {"escape sequence", "/x\x1b[2J", "/x?[2J"},
      {"line end, tab and DEL", "a\nb\tc\x7F", "a?b?c?"},
      {"UTF-8 accents kept", "/tmp/caf\xC3\xA9", "/tmp/caf\xC3\xA9"},
      {"UTF-8 C1 control", "a\xC2\x9B" "2J", "a?2J"},
      {"Latin-1 byte kept, C1 byte replaced", "caf\xE9\x9B", "caf\xE9?"},
  };
  for (const Case& c : cases) EXPECT_EQ(intro::Printable(c.text), c.shown) << c.name;
}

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
