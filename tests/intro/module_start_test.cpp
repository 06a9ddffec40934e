// Testing the menu module before the hand-over: which files are modules,
// and the error numbers of those that are not.
#include "intro/module_start.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "intro_test_support.hpp"
#include "platform/headless_console.hpp"

namespace {

using intro_test::RunToEnd;
using test_support::ScratchDir;

// A 64-byte ELF header of the given machine and file type.
std::string ElfHeader(intro::ElfMachine m, std::uint16_t type) {
  std::string h(64, '\0');
  h.replace(0, 4, "\x7F" "ELF");
  h[4] = static_cast<char>(m.elfClass);
  h[5] = static_cast<char>(m.byteOrder);
  h[6] = 1;
  const bool big = m.byteOrder == 2;
  h[big ? 17 : 16] = static_cast<char>(type);
  h[big ? 18 : 19] = static_cast<char>(m.machine >> 8);
  h[big ? 19 : 18] = static_cast<char>(m.machine & 0xFF);
  return h;
}

TEST(ModuleKind, ScriptsAndProgramsOfThisMachine) {
  const auto own = intro::OwnMachine();
  ASSERT_TRUE(own.has_value());
  intro::ElfMachine other = *own;
  other.machine = static_cast<std::uint16_t>(own->machine + 1);
  struct Case {
    const char* name;
    std::string header;
    bool executable;
    int error;  // 0: a usable module
  };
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
      {"MZ program", "MZ\x90\x00", true, 206},
  };
  for (const Case& c : cases) {
    const auto error = intro::ModuleKindError(c.header, c.executable, own);
    EXPECT_EQ(error ? static_cast<int>(*error) : 0, c.error) << c.name;
  }
}


class StartModuleTest : public testing::Test {
 protected:
  intro::IntroOutcome Start() {
    return RunToEnd([&] { intro::StartModule(screen, disk.Path(), "MAIN.TBC"); });
  }
  test_support::ScratchDir disk;
  platform::HeadlessConsole console;
  intro::TextScreen screen{console};
};

TEST_F(StartModuleTest, HandsOverToTheModuleFoundWithoutRegardToCase) {
  disk.Write("Main.tbc", "#!/bin/sh\nexit 0\n", 0755);
  const auto outcome = Start();
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.modulePath, disk.File("Main.tbc"));
  EXPECT_TRUE(console.Video().CursorVisible());
}

TEST_F(StartModuleTest, ErrorReports) {
  struct Case {
    const char* name;
    std::function<void(const test_support::ScratchDir&)> prepare;
    std::string report;
  };
  const Case cases[] = {
      {"missing", [](const test_support::ScratchDir&) {}, "Error 53 at pgm-ctr: 907"},
      {"not executable", [](const test_support::ScratchDir& d) { d.Write("MAIN.TBC", "#!/bin/sh\n", 0644); },
       "Error 206 at pgm-ctr: 907"},
      {"not a program", [](const test_support::ScratchDir& d) { d.Write("MAIN.TBC", "MZ\x90", 0755); }, "Error 206 at pgm-ctr: 907"},
      {"a directory", [](const test_support::ScratchDir& d) { std::filesystem::create_directory(d.File("MAIN.TBC")); },
       "Error 75 at pgm-ctr: 907"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDir d;
    c.prepare(d);
    platform::HeadlessConsole con;
    intro::TextScreen scr(con);
    scr.MarkPlace(907);
    const auto outcome = RunToEnd([&] { intro::StartModule(scr, d.Path(), "MAIN.TBC"); });
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.modulePath.empty());
    EXPECT_EQ(con.RowText(2, 1, static_cast<int>(c.report.size())), c.report);
  }
}

TEST_F(StartModuleTest, AProgramOfThisMachineIsAModule) {
  std::filesystem::copy_file("/proc/self/exe", disk.File("MAIN.TBC"));
  const auto outcome = Start();
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.modulePath, disk.File("MAIN.TBC"));
}

}  // namespace
