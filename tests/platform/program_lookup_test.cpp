// Finding a program: beside the running one before PATH, only files that may
// be run; and the PATH a module gets with a folder in front.
#include "platform/system/program_lookup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/scratch_dir.hpp"

namespace {

// PATH set for the test's length, then put back.
class PathSetting {
 public:
  explicit PathSetting(const char* value) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    if (value != nullptr) {
      setenv("PATH", value, 1);
    } else {
      unsetenv("PATH");
    }
  }
  ~PathSetting() {
    if (old_) setenv("PATH", old_->c_str(), 1);
  }

 private:
  std::optional<std::string> old_;
};

TEST(FindProgram, BesideItselfFirstThenAlongPathAndOnlyWhatMayRun) {
  test_support::ScratchDir own, onPath, early;
  own.Write("tavrex", "#!/bin/sh\n", 0755);
  onPath.Write("tavrex", "#!/bin/sh\n", 0755);
  onPath.Write("lezer", "#!/bin/sh\n", 0755);
  early.Write("lezer", "#!/bin/sh\n", 0644);  // not executable: passed over
  early.MakeDir("tavrex");                     // a folder: passed over
  const PathSetting path(("::" + early.Path() + ":" + onPath.Path()).c_str());
  EXPECT_EQ(platform::FindProgram("tavrex", own.Path()), own.File("tavrex"));
  EXPECT_EQ(platform::FindProgram("tavrex", early.Path()), onPath.File("tavrex"));
  EXPECT_EQ(platform::FindProgram("lezer", own.Path()), onPath.File("lezer"));
  EXPECT_EQ(platform::FindProgram("geen", own.Path()), "");
}

TEST(SearchPathWith, PutsTheFolderInFrontOnce) {
  const struct {
    const char* path;
    std::string expected;
  } cases[] = {
      {"/usr/bin:/bin", "/opt/qel:/usr/bin:/bin"},
      {"/opt/qel:/usr/bin", "/opt/qel:/usr/bin"},
      {"/opt/qel", "/opt/qel"},
      {"/opt/qel2:/bin", "/opt/qel:/opt/qel2:/bin"},
      {"", "/opt/qel"},
      {nullptr, "/opt/qel"},
  };
  for (const auto& c : cases) {
    const PathSetting path(c.path);
    EXPECT_EQ(platform::SearchPathWith("/opt/qel"), c.expected) << (c.path ? c.path : "(unset)");
  }
}

}  // namespace
