// Copying a disk folder into the private folder; making that folder, where
// nobody else can change it, and removing it.
#include "launcher/folder_copy.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "launcher/private_folder.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using launcher::CopyProblem;

// Real trees, links, pipes and rights are set up in a scratch folder, and the launcher's calls
// work on them there. The FolderCopy tests fill `disk`, copy `from` to `to`, and look at what
// stands in `copy`; one that copies again first removes and remakes `to`, so that leftovers do not
// count. The later tests make a ScratchDir of their own. Root passes over most rights, so some
// cases depend on geteuid.
class FolderCopy : public ::testing::Test {
 protected:
  FolderCopy() {
    from = scratch.MakeDir("disk");
    to = scratch.MakeDir("copy");
  }
  test_support::ScratchDir scratch;
  std::string from, to;
};

TEST_F(FolderCopy, CopiesFilesAndFoldersAndLeavesTheDiskAsItWas) {
  scratch.Write("disk/R.ASC", "plaatje\r\n");
  scratch.Write("disk/MAIN.TBC", "#!/bin/sh\n", 0755);
  scratch.MakeDir("disk/SUB");
  scratch.Write("disk/SUB/LES.TXT", std::string(100000, 'x'));
  // Taken after the last write into the disk folder, since making an entry changes its folder's
  // time. A copier that made even a passing file there would show up at the end.
  const auto before = fs::last_write_time(from);
  ASSERT_TRUE(launcher::CopyFolder(from, to, {}).Ok());
  EXPECT_EQ(scratch.Read("copy/R.ASC"), "plaatje\r\n");
  EXPECT_EQ(scratch.Read("copy/SUB/LES.TXT"), std::string(100000, 'x'));
  EXPECT_EQ(access(scratch.File("copy/MAIN.TBC").c_str(), X_OK), 0);
  EXPECT_NE(access(scratch.File("copy/R.ASC").c_str(), X_OK), 0);
  EXPECT_EQ(fs::last_write_time(from), before);
}

TEST_F(FolderCopy, FollowsLinksToFilesOnlyAndLeavesOutPipesAndLoops) {
  scratch.Write("outside.txt", "buiten");
  fs::create_symlink(scratch.File("outside.txt"), scratch.File("disk/LINK.TXT"));
  fs::create_directory_symlink(from, scratch.File("disk/LOOP"));
  fs::create_symlink(scratch.File("nowhere"), scratch.File("disk/DANGLING"));
  // Opening a pipe to read waits for a writer, and none comes here: a copier that opened it like a
  // file would hang.
  ASSERT_EQ(mkfifo(scratch.File("disk/PIPE").c_str(), 0600), 0);
  ASSERT_TRUE(launcher::CopyFolder(from, to, {}).Ok());
  EXPECT_EQ(scratch.Read("copy/LINK.TXT"), "buiten");
  EXPECT_FALSE(fs::is_symlink(scratch.File("copy/LINK.TXT")));
  // symlink_status looks at the link itself. A plain exists would follow it, so a DANGLING link
  // that had been copied would look absent and the check would pass.
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.File("copy/LOOP"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.File("copy/DANGLING"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.File("copy/PIPE"))));
}

TEST_F(FolderCopy, NeverCopiesTheFolderItCopiesInto) {
  // As when the disk folder holds $TMPDIR and so qel's private folder.
  scratch.Write("disk/A.TXT", "a");
  const std::string privateFolder = scratch.MakeDir("disk/tmp");
  const std::string into = scratch.MakeDir("disk/tmp/disk");
  ASSERT_TRUE(launcher::CopyFolder(from, into, {}).Ok());
  EXPECT_EQ(scratch.Read("disk/tmp/disk/A.TXT"), "a");
  // The folder around the target stays out too, not just the target: the copy has no tmp, not even
  // an empty one. Walking into it would mean copying the copy, one level deeper each time.
  EXPECT_FALSE(fs::exists(into + "/tmp"));
}

TEST_F(FolderCopy, StopsPastTheLimits) {
  scratch.Write("disk/A.TXT", std::string(600, 'a'));
  scratch.Write("disk/B.TXT", std::string(600, 'b'));
  EXPECT_EQ(launcher::CopyFolder(from, to, {1000, 100}).problem, CopyProblem::TooLarge);
  fs::remove_all(to);
  fs::create_directory(to);
  EXPECT_EQ(launcher::CopyFolder(from, to, {100000, 1}).problem, CopyProblem::TooLarge);
  fs::remove_all(to);
  fs::create_directory(to);
  // The limits themselves are allowed: two files of 600 bytes make exactly 1200 bytes and 2
  // entries.
  EXPECT_TRUE(launcher::CopyFolder(from, to, {1200, 2}).Ok());
}

TEST_F(FolderCopy, RefusesAFolderTooDeepRatherThanCutIt) {
  std::string deep = "disk";
  // 64 folders with a file in the last must pass; the six added below make 70 and must be refused.
  for (int i = 0; i < 64; ++i) deep += "/D";
  fs::create_directories(scratch.File(deep));
  scratch.Write(deep + "/X.TXT", "x");
  ASSERT_TRUE(launcher::CopyFolder(from, to, {}).Ok());
  fs::remove_all(to);
  fs::create_directory(to);
  fs::create_directories(scratch.File(deep + "/D/D/D/D/D/D"));
  EXPECT_EQ(launcher::CopyFolder(from, to, {}).problem, CopyProblem::TooDeep);
}

TEST_F(FolderCopy, AnUnreadableFileIsReportedByName) {
  if (geteuid() == 0) {
    // Root reads every file of ours; a write-only kernel setting it cannot
    // read, and a link to a file is copied as that file.
    ASSERT_EQ(symlink("/proc/sys/vm/drop_caches", scratch.File("disk/GEHEIM.TXT").c_str()), 0);
  } else {
    scratch.Write("disk/GEHEIM.TXT", "x", 0000);
  }
  const auto result = launcher::CopyFolder(from, to, {});
  EXPECT_EQ(result.problem, CopyProblem::Unreadable);
  EXPECT_NE(result.detail.find("GEHEIM.TXT"), std::string::npos);
}

TEST(PrivateFolder, IsMadeForTheOwnerAloneAndRemovedWithAllInIt) {
  test_support::ScratchDir tmp;
  std::string error;
  std::string path;
  {
    auto folder = launcher::PrivateFolder::Create(tmp.Path(), error);
    ASSERT_TRUE(folder.has_value()) << error;
    path = folder->Path();
    EXPECT_EQ(path.rfind(tmp.Path() + "/qel-", 0), 0u);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(folder->DiskPath()));
    // What the programs may leave: a locked folder, a link to outside.
    fs::create_directories(folder->DiskPath() + "/SUB/DEEP");
    // Without the write right on SUB, its owner cannot remove DEEP from it, so the removal has to
    // give that right back first.
    chmod((folder->DiskPath() + "/SUB").c_str(), 0500);
    tmp.Write("keep.txt", "blijft");
    fs::create_symlink(tmp.File("keep.txt"), folder->DiskPath() + "/LINK");
    // This link leads to the folder that holds keep.txt and the private folder itself. Removal
    // must take the link away and not go through it.
    fs::create_directory_symlink(tmp.Path(), folder->DiskPath() + "/UP");
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(tmp.Read("keep.txt"), "blijft");
}

TEST(RemoveTree, RemovesATreeOfAnyDepthLockedFoldersIncluded) {
  // As a disk's own program may leave it: far deeper than any path the
  // system takes whole, a folder without rights halfway.
  test_support::ScratchDir tmp;
  const std::string top = tmp.MakeDir("tree");
  int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  int locked = -1;
  // Each level adds 12 characters to the path, so 2000 make some 24000, far past the 4096 Linux
  // takes in one call. Hence the steps from one open folder to the next.
  for (int depth = 1; depth <= 2000 && fd >= 0; ++depth) {
    ASSERT_EQ(mkdirat(fd, "diepere-map", 0700), 0);
    const int next = openat(fd, "diepere-map", O_RDONLY | O_DIRECTORY);
    if (depth % 500 == 0) close(openat(next, "BESTAND.TXT", O_WRONLY | O_CREAT, 0600));
    if (depth == 1000) locked = dup(next);
    close(fd);
    fd = next;
  }
  ASSERT_GE(fd, 0);
  close(fd);
  // The rights go last, through the descriptor kept from level 1000: taken away earlier, they
  // would stop a plain user from making level 1001.
  fchmod(locked, 0);
  close(locked);
  EXPECT_TRUE(launcher::RemoveTree(top));
  EXPECT_FALSE(fs::exists(top));
}

TEST(FolderOthersCanChange, FindsTheFirstFolderWhereOthersMayRenameWhatIsMade) {
  test_support::ScratchDir tmp;
  const std::string own = tmp.MakeDir("eigen");
  const std::string open = tmp.MakeDir("open");
  const std::string sticky = tmp.MakeDir("sticky");
  chmod(own.c_str(), 0700);
  chmod(open.c_str(), 0777);
  chmod(sticky.c_str(), 01777);
  const std::string below = tmp.MakeDir("open/mijn");
  chmod(below.c_str(), 0700);
  EXPECT_EQ(launcher::FolderOthersCanChange(own), "");
  EXPECT_EQ(launcher::FolderOthersCanChange(sticky), "");
  EXPECT_EQ(launcher::FolderOthersCanChange("/tmp"), "");
  EXPECT_EQ(launcher::FolderOthersCanChange(open), open);
  // `below` is closed to others, but its parent is not, and whoever can write there can rename
  // `below`. The slash at the end must not change the answer.
  EXPECT_EQ(launcher::FolderOthersCanChange(below + "/"), open);
  if (geteuid() == 0) {
    // A folder of another user: its owner may rename anything in it, sticky or not.
    const std::string theirs = tmp.MakeDir("hunne");
    // Others have no write right here, so the owner alone is the reason to name this folder.
    chmod(theirs.c_str(), 01755);
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_EQ(launcher::FolderOthersCanChange(theirs), theirs);
  }
}

}  // namespace
