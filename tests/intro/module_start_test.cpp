// Testing the menu module before the hand-over, and the start itself: which
// files are modules, the error numbers and explanations of those that are
// not, and failures that show only when the module is started.
#include "intro/module_start.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "intro_test_support.hpp"
#include "platform/pc/headless_console.hpp"

namespace {

using intro_test::RecordingStarter;
using intro_test::RunToEnd;
using test_support::ScratchDir;

// A 64-byte ELF header of the given machine and file type.
std::string ElfHeader(platform::ElfMachine m, std::uint16_t type) {
  std::string h(64, '\0');
  // The literal is in two parts because a hex escape takes every hex digit after it: written as
  // one, the E of ELF would become part of the escape.
  h.replace(0, 4, "\x7F" "ELF");
  h[4] = static_cast<char>(m.elfClass);
  h[5] = static_cast<char>(m.byteOrder);
  h[6] = 1;
  // Byte order 2 is big-endian in ELF, and the two-byte fields at offsets 16 (file type) and 18
  // (machine) follow it. Type 2 with machine 0x3E in little-endian gives the bytes 02 00 3E 00, in
  // big-endian 00 02 00 3E. Only the low byte of the type is written, which is enough for the
  // types 1 to 3 used here.
  const bool big = m.byteOrder == 2;
  h[big ? 17 : 16] = static_cast<char>(type);
  h[big ? 18 : 19] = static_cast<char>(m.machine >> 8);
  h[big ? 19 : 18] = static_cast<char>(m.machine & 0xFF);
  return h;
}

TEST(ModuleKind, ScriptsAndProgramsOfThisMachine) {
  const auto own = platform::OwnMachine();
  ASSERT_TRUE(own.has_value());
  platform::ElfMachine other = *own;
  // Any number unlike this machine's will do. The sum is an int, so it is cast back to 16 bits;
  // even a wrap from 65535 to 0 still differs.
  other.machine = static_cast<std::uint16_t>(own->machine + 1);
  struct Case {
    const char* name;
    std::string header;
    bool executable;
    int error;  // 0: a usable module
  };
  // ELF type 1 is a relocatable object, 2 a fixed-address program and 3 a shared object, which is
  // also how position-independent programs are marked. The DOS header reaches the test as three
  // bytes, since a std::string made from a literal ends at its first NUL.
  const Case cases[] = {
      {"script", "#!/bin/sh\n", true, 0},
      {"script without permission", "#!/bin/sh\n", false, 206},
      {"program", ElfHeader(*own, 2), true, 0},
      {"position-independent program", ElfHeader(*own, 3), true, 0},
      {"program without permission", ElfHeader(*own, 2), false, 206},
      {"object file", ElfHeader(*own, 1), true, 206},
      {"program of another machine", ElfHeader(other, 2), true, 205},
      {"text", "echo hallo\n", true, 206},
      {"empty", "", true, 206},
      {"DOS program", "MZ\x90\x00", true, 205},
  };
  for (const Case& c : cases) {
    // The check gets only header bytes and a permission flag, so no file is needed; no problem
    // found counts as 0.
    const auto problem = intro::FindModuleProblem(c.header, c.executable, own);
    EXPECT_EQ(problem ? static_cast<int>(intro::ProblemNumber(*problem)) : 0, c.error) << c.name;
  }
}

class StartModuleTest : public testing::Test {
 protected:
  platform::ProgramOutcome Start(intro::ModuleStarter& starter) {
    // The place marked here is the number that the reports show after pgm-ctr.
    screen.MarkPlace(907);
    return RunToEnd([&] { intro::StartModule(screen, disk.Path(), "MAIN.TBC", starter); });
  }
  test_support::ScratchDir disk;
  // Must stay declared before screen, which is built from it: members are initialised in order of
  // declaration.
  platform::HeadlessConsole console;
  intro::TextScreen screen{console};
};

TEST_F(StartModuleTest, StartsTheModuleFoundWithoutRegardToCase) {
  disk.Write("Main.tbc", "#!/bin/sh\nexit 0\n", 0755);
  RecordingStarter starter;
  const auto outcome = Start(starter);
  EXPECT_EQ(outcome.exitCode, 0);
  // The starter must get the name as spelled on the disk, not the MAIN.TBC that was asked for.
  EXPECT_EQ(starter.started, std::vector<std::string>{disk.File("Main.tbc")});
  EXPECT_TRUE(console.Video().CursorVisible());
}

TEST_F(StartModuleTest, AProgramOfThisMachineIsAModule) {
  // The running test is itself an ELF program for this machine, and the copy keeps its execute
  // permission.
  std::filesystem::copy_file("/proc/self/exe", disk.File("MAIN.TBC"));
  RecordingStarter starter;
  EXPECT_EQ(Start(starter).exitCode, 0);
  EXPECT_EQ(starter.started.size(), 1u);
}

TEST(StartModule, FailuresFoundBeforeTheStart) {
  struct Case {
    const char* name;
    std::function<void(const test_support::ScratchDir&)> prepare;
    std::string report;
    std::string explanation;  // the start of it; the directory follows for the missing file
  };
  // The link points to itself, so following it never reaches a file. A plain blocking open of the
  // FIFO for reading would wait for a writer, so that case would hang instead of fail.
  const Case cases[] = {
      {"missing", [](const ScratchDir&) {}, "Error 53 at pgm-ctr: 907", "het bestand MAIN.TBC ontbreekt in de map "},
      {"not executable", [](const ScratchDir& d) { d.Write("MAIN.TBC", "#!/bin/sh\n", 0644); },
       "Error 206 at pgm-ctr: 907", "MAIN.TBC mag niet gestart worden: het uitvoerrecht ontbreekt"},
      {"not a program", [](const ScratchDir& d) { d.Write("main.tbc", "echo menu\r\n", 0755); },
       "Error 206 at pgm-ctr: 907", "main.tbc is geen programma (geen ELF-programma en geen script met #!)"},
      {"a DOS program", [](const ScratchDir& d) { d.Write("MAIN.TBC", "MZ\x90", 0755); }, "Error 205 at pgm-ctr: 907",
       "MAIN.TBC is een programma voor DOS; dat draait niet op deze computer"},
      {"a directory", [](const ScratchDir& d) { std::filesystem::create_directory(d.File("MAIN.TBC")); },
       "Error 75 at pgm-ctr: 907", "MAIN.TBC kan niet gelezen worden: het is een map, geen bestand"},
      {"a loop of links", [](const ScratchDir& d) { std::filesystem::create_symlink("MAIN.TBC", d.File("MAIN.TBC")); },
       "Error 76 at pgm-ctr: 907", "MAIN.TBC in de map "},
      {"a FIFO nobody writes to", [](const ScratchDir& d) { mkfifo(d.File("MAIN.TBC").c_str(), 0755); },
       "Error 206 at pgm-ctr: 907", "MAIN.TBC is geen gewoon bestand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh disk for each case, so that no MAIN.TBC of an earlier case is found.
    ScratchDir d;
    c.prepare(d);
    platform::HeadlessConsole con;
    intro::TextScreen scr(con);
    scr.MarkPlace(907);
    // This starter would end the run with exit code 0, so a bad module that slips through fails
    // the checks below.
    RecordingStarter starter;
    const auto outcome = RunToEnd([&] { intro::StartModule(scr, d.Path(), "MAIN.TBC", starter); });
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(con.RowText(2, 1, static_cast<int>(c.report.size())), c.report);
    // Only the beginning is compared, because some explanations go on with the scratch directory's
    // path, which differs per run.
    EXPECT_EQ(outcome.explanation.substr(0, c.explanation.size()), c.explanation) << outcome.explanation;
  }
}

TEST_F(StartModuleTest, FailuresOfTheStartAreReportedOnTheScreenLikeTheOthers) {
  struct Case {
    int error;
    std::string report;
    std::string explanation;
  };
  // Each error is what the starter returns, as from a failed execv. ENOENT is explained by the
  // interpreter, since MAIN.TBC itself exists; its name is the first word after #!, without the
  // argument -x.
  const Case cases[] = {
      {ENOENT, "Error 206 at pgm-ctr: 907",
       "MAIN.TBC kan niet gestart worden: de interpreter /geen/tolk bestaat niet"},
      {ENOEXEC, "Error 206 at pgm-ctr: 907",
       "MAIN.TBC kan niet gestart worden: het is geen programma dat dit systeem kan starten"},
      {ENOMEM, "Error 258", "MAIN.TBC kan niet gestart worden: te weinig geheugen"},
      {ETXTBSY, "Error 75 at pgm-ctr: 907",
       "MAIN.TBC kan niet gestart worden: het bestand wordt op dit moment beschreven"},
  };
  disk.Write("MAIN.TBC", "#!/geen/tolk -x\nexit 0\n", 0755);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    platform::HeadlessConsole con;
    intro::TextScreen scr(con);
    scr.MarkPlace(907);
    // With the cursor part-way along the bottom row, the report is expected from column 1 of row
    // 24, so the screen has to move up for it.
    scr.MoveCursor(25, 3);
    RecordingStarter starter(c.error);
    const auto outcome = RunToEnd([&] { intro::StartModule(scr, disk.Path(), "MAIN.TBC", starter); });
    EXPECT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(outcome.exitCode, 1);
    // One column more than the report is compared, so that a longer number, such as 9070 for 907,
    // does not pass.
    EXPECT_EQ(con.RowText(24, 1, static_cast<int>(c.report.size()) + 1), c.report + " ");
    EXPECT_EQ(outcome.explanation, c.explanation);
  }
}

TEST_F(StartModuleTest, TheRealStarterTakesTheTerminalBackWhenTheExecutionFails) {
  // The interpreter does not exist, so the execution fails and this test goes on.
  disk.Write("MAIN.TBC", "#!/geen/tolk\n", 0755);
  intro::ExecModuleStarter starter(console);
  const auto outcome = Start(starter);
  // The failed start must leave the console in use again, otherwise the report could not be shown
  // on it.
  EXPECT_FALSE(console.Suspended());
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(console.RowText(2, 1, 25), "Error 206 at pgm-ctr: 907");
  EXPECT_EQ(outcome.explanation, "MAIN.TBC kan niet gestart worden: de interpreter /geen/tolk bestaat niet");
}

}  // namespace
