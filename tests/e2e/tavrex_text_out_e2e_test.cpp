// The text out end to end, the real tavrex without a terminal: --utf8 and
// --html on files, "-", pipes and <(cmd); exit code 1 with one Dutch line
// for every failure (a file not found, a directory, an unknown set, a full
// disk, a reader gone); and a stream far larger than any buffer read in
// constant memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

using test_support::RunProcess;

class TavrexTextOut : public ::testing::Test {
 protected:
  TavrexTextOut() {
    scratch.Write("A.TXT", "Caf\x82 \x01\r\nB\tC");
    scratch.MakeDir("map");
  }
  // A shell line with tavrex's path for $T, in the scratch directory.
  test_support::ProcessResult Shell(const std::string& line) {
    return RunProcess({"/bin/bash", "-c", "T='" + std::string(TAVREX_EXE) + "'; " + line}, scratch.Path());
  }
  test_support::ScratchDir scratch;
};

TEST_F(TavrexTextOut, FilesPipesDashAndProcessSubstitution) {
  const struct {
    const char* line;
    const char* out;
  } cases[] = {
      {"\"$T\" --utf8 A.TXT", "Café ☺\nB\tC\n"},
      {"\"$T\" --utf8 a.txt", "Café ☺\nB\tC\n"},  // found as the viewer finds it
      {"cat A.TXT | \"$T\" --utf8 -", "Café ☺\nB\tC\n"},
      {"\"$T\" --utf8 - < A.TXT", "Café ☺\nB\tC\n"},
      {"\"$T\" --utf8 <(printf 'een\\r\\ntwee\\x1Adrie')", "een\ntwee\n"},
      {"printf 'Caf\\xe9\\n' | \"$T\" -c latin1 --utf8 -", "Café\n"},
      {"printf 'A\\xe2\\x97\\x98B\\xe2\\x97\\x8bC\\n' | \"$T\" --utf8 -", "A◘B○C\n"},
  };
  for (const auto& c : cases) {
    const auto result = Shell(c.line);
    EXPECT_EQ(result.exitCode, 0) << c.line << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.line;
    EXPECT_EQ(result.err, "") << c.line;
  }
}

TEST_F(TavrexTextOut, EveryFailureIsCode1WithOneDutchLine) {
  const struct {
    const char* line;
    const char* err;
  } cases[] = {
      {"\"$T\" --utf8 GEEN.TXT", "tavrex: Bestand niet gevonden: GEEN.TXT\n"},
      {"\"$T\" --html map", "tavrex: Dat is een map, geen bestand: map\n"},
      {"\"$T\" --utf8 /proc/sys/vm/drop_caches",  // write-only, even for root
       "tavrex: FOUT tijdens openen van bestand: /proc/sys/vm/drop_caches (geen toegang, de rechten staan het niet toe)\n"},
      {"\"$T\" --utf8 -c geen-tekenset A.TXT", "tavrex: Onbekende tekenset: geen-tekenset\n"},
      {"\"$T\" -c geen-tekenset A.TXT", "tavrex: Onbekende tekenset: geen-tekenset\n"},
      {"\"$T\" --utf8 $'\\e]0;X\\a'", "tavrex: Bestand niet gevonden: ?]0;X?\n"},  // made safe
      {"\"$T\" --frobnicate A.TXT", "tavrex: onbekende optie --frobnicate (tavrex --help toont de opties)\n"},
      {"\"$T\" --utf8 A.TXT > /dev/full", "tavrex: FOUT tijdens schrijven van de uitvoer (de schijf is vol)\n"},
  };
  for (const auto& c : cases) {
    const auto result = Shell(c.line);
    EXPECT_EQ(result.exitCode, 1) << c.line;
    EXPECT_EQ(result.out, "") << c.line;
    EXPECT_EQ(result.err, c.err) << c.line;
  }
  // A reader that goes away early: told, never a success (nor a silent death by SIGPIPE).
  scratch.Write("GROOT.TXT", test_support::NumberedLines(200000));
  const auto gone = Shell("\"$T\" --utf8 GROOT.TXT | head -c 10 > /dev/null; echo \"${PIPESTATUS[0]}\" >&2");
  EXPECT_EQ(gone.err, "tavrex: FOUT tijdens schrijven van de uitvoer (wie het las, leest niet meer)\n1\n");
}

// The bytes from first to last, 32 a line (LF), but for those left out.
std::string Bytes(int first, int last, std::string_view leftOut = {}) {
  std::string text;
  for (int b = first; b <= last; ++b) {
    if (leftOut.find(static_cast<char>(b)) == std::string_view::npos) text.push_back(static_cast<char>(b));
    if (b % 32 == 31) text.push_back('\n');
  }
  return text + "\n";
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

// -c NAME through the text out goes straight to UTF-8: --utf8 writes what
// iconv makes of the text, --html the same in its <pre>; nothing becomes "?"
// for lack of a place in code page 437 (ã, €, the quotes).
TEST_F(TavrexTextOut, ANamedSetGoesOutAsIconvMakesIt) {
  const struct {
    const char* charset;
    std::string text;
  } cases[] = {
      {"latin1", "Eu n\xE3o sei, t\xE3o longe & <perto>\n" + Bytes(0x20, 0x7E) + Bytes(0xA0, 0xFF)},
      {"cp850", "t\xC6o \xD5 \xB8\n" + Bytes(0x20, 0x7E) + Bytes(0x80, 0xFF)},
      {"cp1252", "\x80 5,- \x93t\xE3o\x94 \x85\n" + Bytes(0x20, 0x7E) + Bytes(0x80, 0xFF, "\x81\x8D\x8F\x90\x9D")},
  };
  for (const auto& c : cases) {
    scratch.Write("TEKST.TXT", c.text);
    const auto iconv = RunProcess({"iconv", "-f", c.charset, "-t", "UTF-8", "TEKST.TXT"}, scratch.Path());
    ASSERT_EQ(iconv.exitCode, 0) << c.charset << ": " << iconv.err;
    const auto utf8 = RunProcess({TAVREX_EXE, "-c", c.charset, "--utf8", "TEKST.TXT"}, scratch.Path());
    EXPECT_EQ(utf8.exitCode, 0) << c.charset << ": " << utf8.err;
    EXPECT_EQ(utf8.out, iconv.out) << c.charset;
    const auto html = RunProcess({TAVREX_EXE, "-c", c.charset, "--html", "TEKST.TXT"}, scratch.Path());
    EXPECT_EQ(html.exitCode, 0) << c.charset << ": " << html.err;
    const std::size_t start = html.out.find("<pre>\n");
    const std::size_t end = html.out.find("</pre>");
    ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << c.charset;
    EXPECT_EQ(html.out.substr(start + 6, end - start - 6), HtmlEscaped(iconv.out)) << c.charset;
  }
}

// The most memory tavrex took while it read count bytes of pattern from a pipe.
long PeakKilobytes(const std::string& pattern, std::size_t count) {
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    // Under AddressSanitizer what is freed is held back a while: the most
    // memory then counts what went through, not what was kept.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=0").c_str(), 1);
    dup2(in[0], STDIN_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execl(TAVREX_EXE, "tavrex", "--utf8", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  std::string chunk;
  while (chunk.size() < 65536) chunk += pattern;
  for (std::size_t sent = 0; sent < count; sent += chunk.size()) {
    if (write(in[1], chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) break;
  }
  close(in[1]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// 32 MiB through a pipe takes no more memory than 1 MiB: code page 437, and
// UTF-8, whose bytes wait in a nameless file until the rule is decided.
TEST_F(TavrexTextOut, AStreamIsReadInConstantMemory) {
  std::string cp437;
  for (int b = 1; b < 256; ++b) cp437.push_back(b == 26 ? '\n' : static_cast<char>(b));
  const std::string utf8 = "Regel \xE2\x94\x80\xE2\x94\x80 caf\xC3\xA9 met tekst\r\n";
  for (const std::string& pattern : {cp437, utf8}) {
    const long small = PeakKilobytes(pattern, 1 << 20);
    const long large = PeakKilobytes(pattern, 32 << 20);
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    EXPECT_LT(large - small, 8 * 1024) << small << " KiB for 1 MiB, " << large << " KiB for 32 MiB";
  }
}

}  // namespace
