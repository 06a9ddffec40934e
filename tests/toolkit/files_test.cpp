// The file lookup, in a scratch directory.
#include "toolkit/files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/system/own_executable.hpp"
#include "tests/support/scratch_dir.hpp"

namespace toolkit {
namespace {

// Runs each test with the scratch directory as current directory. That directory and PATH belong
// to the whole process, so both are saved first and put back afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a null buffer getcwd allocates the result itself, so it has to be freed here.
    char* cwd = getcwd(nullptr, 0);
    oldDir = cwd;
    std::free(cwd);
    if (const char* path = std::getenv("PATH")) oldPath = path;
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    // TearDown runs before the members are destroyed, so the process has left the directory by the
    // time scratch goes.
    ASSERT_EQ(chdir(oldDir.c_str()), 0);
  }
  void Make(const std::string& relative, const std::string& content = "x") { scratch.Write(relative, content); }
  void MakeDir(const std::string& relative) { scratch.MakeDir(relative); }

  // Must stay declared before dir, which is initialised from it.
  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  std::string oldDir, oldPath;
};

TEST_F(FilesTest, LocateFileTriesTheNameThenPathDirectoriesInOrder) {
  MakeDir("first");
  MakeDir("second");
  Make("here.txt");
  Make("second/only.txt");
  Make("first/both.txt");
  Make("second/both.txt");
  Make("first/Case.TXT");
  Make("second/case.txt");
  // Empty entries stand at the start, in the middle and at the end; the lookup has to get past
  // them and still try first before second.
  setenv("PATH", ("::" + dir + "/first::" + dir + "/second:").c_str(), 1);
  struct Case {
    std::string name;
    bool found;
    std::string fullName;
  } cases[] = {
      {"here.txt", true, "here.txt"},
      {"HERE.TXT", true, "here.txt"},
      {"ONLY.TXT", true, dir + "/second/only.txt"},
      {"both.txt", true, dir + "/first/both.txt"},
      {"case.txt", true, dir + "/first/Case.TXT"},  // an earlier place wins over exact case
      {"second", true, "second"},                    // a directory counts
      {dir + "/second/ONLY.txt", true, dir + "/second/only.txt"},
      {"nowhere.txt", false, "untouched"},
      {"", false, "untouched"},
  };
  for (const Case& c : cases) {
    // A marker that must survive a failed lookup: the output is written only on success.
    std::string fullName = "untouched";
    EXPECT_EQ(LocateFile(c.name, fullName), c.found) << c.name;
    EXPECT_EQ(fullName, c.fullName) << c.name;
  }
}

TEST_F(FilesTest, LocateFileLooksBesideTheRunningProgram) {
  const std::string own = platform::ExecutableDirectory();
  ASSERT_FALSE(own.empty());
  const std::string name = "locate_fixture_" + std::to_string(getpid()) + ".txt";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // lookup.
  std::ofstream(own + "/" + name) << "x";
  // With PATH empty and the current directory a bare scratch directory, only the program's own
  // directory can supply the file.
  setenv("PATH", "", 1);
  std::string fullName;
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool found = LocateFile(upper, fullName);
  // Removed by hand, since it lies outside the scratch directory.
  unlink((own + "/" + name).c_str());
  EXPECT_TRUE(found);
  EXPECT_EQ(fullName, own + "/" + name);
}

}  // namespace
}  // namespace toolkit
