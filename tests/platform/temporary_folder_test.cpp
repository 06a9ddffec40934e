// $TMPDIR as the programs take it: an absolute path to an existing folder,
// anything else passed over for /tmp.
#include "platform/system/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

TEST(TemporaryFolder, TakesAnExistingAbsoluteFolderElseTmp) {
  const char* saved = std::getenv("TMPDIR");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  test_support::ScratchDir scratch;
  const std::string file = scratch.Write("file", "");
  const struct {
    const char* tmpdir;  // null: unset
    std::string folder;
  } cases[] = {
      {nullptr, "/tmp"},
      {"", "/tmp"},
      {scratch.Path().c_str(), scratch.Path()},
      {"/does/not/exist", "/tmp"},
      {"relative", "/tmp"},
      {file.c_str(), "/tmp"},  // a file is no folder
  };
  for (const auto& c : cases) {
    if (c.tmpdir != nullptr) setenv("TMPDIR", c.tmpdir, 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(TemporaryFolder(), c.folder) << (c.tmpdir ? c.tmpdir : "(unset)");
  }
  if (before) setenv("TMPDIR", before->c_str(), 1);
  else unsetenv("TMPDIR");
}

}  // namespace
}  // namespace platform
