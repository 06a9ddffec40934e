// Line tables from bytes and from files, with their error numbers.
#include "intro/line_table.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "intro/file_lookup.hpp"
#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

using Lines = std::vector<std::string>;

// A CR ends a line and takes the LFs right after it along, while an LF with no CR before it is
// ordinary text. Reading stops at the count asked for, at a Ctrl-Z or at the end of the data,
// whichever comes first.
TEST(ReadLines, ByteLevelLineRules) {
  struct Case {
    const char* name;
    std::string data;
    int count;
    Lines lines;
    // False when fewer than count lines were found; the lines read until then are still returned.
    bool complete;
  };
  // The longest line returned in one piece. Of 257 characters the last two become a line of their
  // own, but a CR right after the 255th ends that same line and adds no empty one.
  const std::string long255(255, 'x');
  const Case cases[] = {
      {"CR LF", "ab\r\ncd\r\n", 2, {"ab", "cd"}, true},
      {"CR LF LF ends one line", "ab\r\n\ncd\r\n", 2, {"ab", "cd"}, true},
      {"lone CR", "ab\rcd\r", 2, {"ab", "cd"}, true},
      {"LF then CR inside a line are kept", "ab\n\rcd\r\nef", 2, {"ab\n\rcd", "ef"}, true},
      {"a lone LF is kept", "ab\ncd\r", 1, {"ab\ncd"}, true},
      {"empty line", "ab\r\n\r\ncd", 3, {"ab", "", "cd"}, true},
      {"Ctrl-Z ends the data", "ab\r\ncd\x1A" "ef\r\n", 2, {"ab", "cd"}, true},
      {"Ctrl-Z before the last line: too few", "ab\r\n\x1A" "cd\r\n", 2, {"ab"}, false},
      {"missing last line end", "ab\r\ncd", 2, {"ab", "cd"}, true},
      {"too few lines", "ab\r\ncd\r\n", 3, {"ab", "cd"}, false},
      {"more lines than asked are ignored", "a\rb\rc\r", 2, {"a", "b"}, true},
      {"empty data", "", 1, {}, false},
      {"other control characters are kept", "a\tb\x07\x1B\r", 1, {"a\tb\x07\x1B"}, true},
      {"a line of exactly 255 is one line", long255 + "\r\nz", 2, {long255, "z"}, true},
      {"a longer line goes on as the next", long255 + "yz\r\n", 2, {long255, "yz"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = intro::ReadLines(c.data, c.count);
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.complete, c.complete);
  }
}

// The screen is built on the console, so the console must stay declared before it.
class LoadLineTableTest : public testing::Test {
 protected:
  test_support::ScratchDir disk;
  platform::HeadlessConsole console;
  intro::TextScreen screen{console};
};

TEST_F(LoadLineTableTest, ReadsTheFileWithoutRegardToCase) {
  disk.Write("r.asc", test_support::NumberedLines(24, "regel"));
  const auto lines = intro::LoadLineTable(screen, disk.Path(), "R.ASC", 24);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines.front(), "regel 1");
  EXPECT_EQ(lines.back(), "regel 24");
}

// 23 ended lines and one that stops at the end of the file make up the 24 asked for.
TEST_F(LoadLineTableTest, TwentyFourLinesLastWithoutLineEnd) {
  std::string data = test_support::NumberedLines(23, "regel") + "regel 24";
  disk.Write("R.ASC", data);
  EXPECT_EQ(intro::LoadLineTable(screen, disk.Path(), "R.ASC", 24).back(), "regel 24");
}

TEST_F(LoadLineTableTest, ErrorNumbersAndExplanations) {
  disk.Write("R.ASC", test_support::NumberedLines(23, "regel"));
  disk.Write("one", "regel\r\n");
  // Serves below as the folder, so that the path to R.ASC runs through something that is not a
  // directory.
  disk.Write("plain", "x");
  // A picture saved on Linux: 1287 bytes without a carriage return, read 255 at a time.
  disk.Write("LINUX.ASC", test_support::NumberedLines(24, std::string(50, 'x'), "\n"));
  // It is asked for as rems.asc, but the explanation gives the name as it stands on the disk.
  std::filesystem::create_directory(disk.File("REMS.ASC"));
  struct Case {
    std::string directory;
    const char* name;
    int count;
    std::string report;
    std::string explanation;
  };
  // LINUX.ASC has no line end that the reader knows: its 1287 bytes give five pieces of 255 and
  // one of 12, hence the 6 lines in the explanation.
  const Case cases[] = {
      {disk.Path(), "R.ASC", 24, "Error 62 ", "R.ASC bevat 23 regels; er zijn er 24 nodig"},
      {disk.Path(), "one", 2, "Error 62 ", "one bevat 1 regel; er zijn er 2 nodig"},
      {disk.Path(), "LINUX.ASC", 24, "Error 62 ",
       "LINUX.ASC eindigt zijn regels met LF alleen (zoals op Linux), niet met CR LF (zoals op DOS): zo zijn er 6 "
       "regels te lezen, en er zijn er 24 nodig (unix2dos zet de regeleinden om)"},
      {disk.Path(), "MISSING.ASC", 25, "Error 53 ", "het bestand MISSING.ASC ontbreekt in de map " + disk.Path()},
      {disk.Path(), "rems.asc", 25, "Error 75 ", "REMS.ASC kan niet gelezen worden: het is een map, geen bestand"},
      {disk.File("plain"), "R.ASC", 1, "Error 76 ",
       "R.ASC in de map " + disk.File("plain") + " kan niet geopend worden: een deel van het pad is geen map"},
      // Reading this file at its start fails as a broken disk does.
      {"/proc/self", "mem", 1, "Error 57 ", "mem kan niet gelezen worden: een fout van het apparaat bij het lezen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessConsole con;
    intro::TextScreen scr(con);
    // On failure LoadLineTable does not return but throws ProgramEnd, which RunToEnd turns into an
    // outcome; a plain return would fail the test.
    const auto outcome = intro_test::RunToEnd([&] { (void)intro::LoadLineTable(scr, c.directory, c.name, c.count); });
    EXPECT_EQ(outcome.exitCode, 1);
    // The blank that closes each report makes sure the number ends there: 62 would not match 620.
    EXPECT_EQ(con.RowText(2, 1, static_cast<int>(c.report.size())), c.report);
    EXPECT_EQ(outcome.explanation, c.explanation);
  }
}

}  // namespace
