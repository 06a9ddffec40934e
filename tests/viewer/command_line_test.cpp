// The command line: the usage rule of the "?" (for names no file has), the
// options in any order before the files, "--" and "-", and what is refused
// with a reason.
#include "viewer/command_line.hpp"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// Hands argument lists straight to ParseCommandLine and compares fields of the CommandLine it
// returns. No screen is started and no file is opened, so the names in the tables need not exist.
// This test holds the lines that are accepted, the next one those that come back as
// Action::Refused with a text in error.
TEST(ParseCommandLine, ActionsCharsetAndFiles) {
  const struct {
    std::vector<std::string> args;
    Action action;
    // The name as given, without its option: "-c cp850", "-ccp1252" and "--tekenset=utf-8" leave
    // just cp850, cp1252 and utf-8.
    std::string charset;
    std::vector<std::string> files;
    // Defaulted so that only a row expecting true has to name it. In {"A.TXT", "--plain"} it stays
    // false, because after the first file the word counts as another file.
    bool plain = false;
  } cases[] = {
      {{}, Action::View, "", {}},
      {{"LEESMIJ.TXT", "/tmp/"}, Action::View, "", {"LEESMIJ.TXT", "/tmp/"}},
      {{"?"}, Action::Usage, "", {}},
      {{"/?"}, Action::Usage, "", {}},
      {{"A?B", "x"}, Action::Usage, "", {}},
      {{"--", "wat?"}, Action::Usage, "", {}},             // "?" in FILE too
      {{"-c", "latin1", "wat?"}, Action::View, "latin1", {"wat?"}},  // never with a set named
      {{"--utf8", "?"}, Action::Utf8, "", {"?"}},                    // nor for the text out
      {{"x", "?"}, Action::View, "", {"x", "?"}},         // not in argument 2
      {{"-h"}, Action::Help, "", {}},
      {{"--help"}, Action::Help, "", {}},
      {{"--version"}, Action::Version, "", {}},
      {{"--utf8", "A.TXT"}, Action::Utf8, "", {"A.TXT"}},
      {{"--html", "-"}, Action::Html, "", {"-"}},
      {{"-c", "cp850", "--utf8", "A.TXT"}, Action::Utf8, "cp850", {"A.TXT"}},
      {{"-ccp1252", "A.TXT"}, Action::View, "cp1252", {"A.TXT"}},
      {{"--tekenset", "latin1", "A.TXT"}, Action::View, "latin1", {"A.TXT"}},
      {{"--tekenset=utf-8", "A.TXT"}, Action::View, "utf-8", {"A.TXT"}},
      {{"-"}, Action::View, "", {"-"}},
      {{"--", "-x.txt"}, Action::View, "", {"-x.txt"}},
      {{"A.TXT", "--utf8"}, Action::View, "", {"A.TXT", "--utf8"}},  // options stand before the files
      {{"--png", "LOGO.ANS"}, Action::Png, "", {"LOGO.ANS"}},
      {{"--png", "LOGO.ANS", "logo.png"}, Action::Png, "", {"LOGO.ANS", "logo.png"}},
      {{"--text", "--utf8", "LOGO.ANS"}, Action::Utf8, "", {"LOGO.ANS"}},
      {{"--font-file", "../qel-vga.ttf", "--html", "A.TXT"}, Action::Html, "", {"A.TXT"}},
      {{"--plain", "-c", "cp850", "A.TXT"}, Action::View, "cp850", {"A.TXT"}, true},
      {{"A.TXT", "--plain"}, Action::View, "", {"A.TXT", "--plain"}},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // The label of a failing row: its first two arguments at most. The empty list needs its own
    // text, as args[0] does not exist there. Rows that differ from the third argument on share a
    // label, such as the two for "--png LOGO.ANS".
    const std::string shown = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.charset, c.charset) << shown;
    EXPECT_EQ(line.plain, c.plain) << shown;
    // For Usage and Help the file list is left open: the row {"A?B", "x"} lists no files, and what
    // the parser keeps of them is not checked. Version is compared, and must have none.
    if (c.action != Action::Usage && c.action != Action::Help) {
      EXPECT_EQ(line.files, c.files) << shown;
    }
  }
  // asText has no column in the table. The row with "--text --utf8" shows only that --text leaves
  // the action to the other option.
  EXPECT_TRUE(ParseCommandLine({"--text", "LOGO.ANS"}).asText);
  EXPECT_FALSE(ParseCommandLine({"LOGO.ANS"}).asText);
  // The form with "=". The table has the form with a separate argument, where the check on files
  // proves that the font's path is not taken for a file.
  EXPECT_EQ(ParseCommandLine({"--html", "--font-file=/f/vga.ttf", "A.TXT"}).fontFile, "/f/vga.ttf");
  EXPECT_EQ(ParseCommandLine({"--html", "A.TXT"}).fontFile, "") << "the font embedded";
}

TEST(ParseCommandLine, RefusesWithAReason) {
  const struct {
    std::vector<std::string> args;
    // Compared as a whole, so a change of wording in the parser has to be made here too.
    // "--tekenset=" is reported under the short name -c.
    std::string reason;
  } cases[] = {
      {{"-x"}, "onbekende optie -x (tavrex --help toont de opties)"},
      {{"-help"}, "onbekende optie -help (tavrex --help toont de opties)"},
      {{"-c"}, "-c heeft de naam van een tekenset nodig"},
      {{"--tekenset="}, "-c heeft de naam van een tekenset nodig"},
      {{"--utf8", "--html", "A.TXT"}, "--utf8, --html en --png gaan niet samen"},
      {{"--png", "--utf8", "A.TXT"}, "--utf8, --html en --png gaan niet samen"},
      {{"--png"}, "--png wil een bestand en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]"},
      {{"--png", "A.TXT", "A.PNG", "B"}, "--png wil een bestand en eventueel de naam van het plaatje: tavrex --png BESTAND [PNG]"},
      {{"--utf8"}, "geef precies een bestand om uit te schrijven (- voor de standaardinvoer)"},
      {{"--html", "A.TXT", "/tmp/"}, "geef precies een bestand om uit te schrijven (- voor de standaardinvoer)"},
      {{"--font-file", "vga.ttf", "--utf8", "A.TXT"}, "--font-file hoort bij --html"},
      {{"--font-file", "vga.ttf", "A.TXT"}, "--font-file hoort bij --html"},
      {{"--html", "--font-file=", "A.TXT"}, "--font-file heeft het adres van een lettertype nodig"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // Every row has at least one argument, so args[0] exists; an empty list would need the guard
    // of the test above.
    EXPECT_EQ(line.action, Action::Refused) << c.args[0];
    EXPECT_EQ(line.error, c.reason) << c.args[0];
  }
}

}  // namespace
}  // namespace viewer
