// qel while it copies a disk, run as a user would from a shell (no
// terminal: after the copy it would refuse for want of one): a signal from
// the list of default-terminating ones ends it by that signal with the
// private folder gone; a file past the user's own file-size limit is "te
// groot" with exit code 2, not a death by SIGXFSZ, and never written whole
// (the limit holds for the tools too); a full temporary folder refuses the cut copy with its
// reason; a temporary folder others may change is refused before anything
// is made in it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/support/disk_fixtures.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/zip_writer.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

class QelCopyConditions : public ::testing::Test {
 protected:
  QelCopyConditions() {
    tmp = scratch.MakeDir("tmp");
    work = scratch.MakeDir("work");
    disks = scratch.MakeDir("disks");
  }
  // qel on disk, started by the program in front (prlimit, unshare) when there is one.
  test_support::ProcessResult Qel(const std::string& disk, const std::string& tmpdir,
                                  std::vector<std::string> front = {}) {
    front.push_back(QEL_EXE);
    front.push_back(disk);
    return test_support::RunProcess(front, work, {"TMPDIR=" + tmpdir});
  }
  // A folder, an image and a ZIP, each holding one file of bytes bytes.
  std::vector<std::string> DisksWithAFileOf(std::size_t bytes) {
    const std::string files = scratch.MakeDir("files");
    scratch.Write("files/R.ASC", "plaatje\r\n");
    scratch.Write("files/GROOT.DAT", std::string(bytes, 'g'));
    EXPECT_EQ(test_support::MakeFloppyImage(disks + "/GROOT.IMG", test_support::kFloppy1440, files), "");
    EXPECT_EQ(test_support::MakeZip(disks + "/GROOT.ZIP", files), "");
    return {files, disks + "/GROOT.IMG", disks + "/GROOT.ZIP"};
  }

  ScratchDir scratch;
  std::string tmp, work, disks;
};

TEST_F(QelCopyConditions, EachTerminatingSignalWhileAZipIsUnpackedEndsQelAndLeavesNothing) {
  std::vector<test_support::ZipFixtureEntry> many(4000, {"", std::string(2000, 'x')});
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = "MAP" + std::to_string(i / 500) + "/" + std::to_string(i) + ".TXT";
  test_support::WriteStoredZip(disks + "/VEEL.ZIP", many);
  const std::string tmpdir = "TMPDIR=" + tmp;
  for (int sig : {SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, SIGTERM, SIGHUP, SIGINT, SIGUSR2, SIGXCPU}) {
    SCOPED_TRACE(strsignal(sig));
    // Started without a shell, so the signal goes to qel itself.
    std::vector<std::string> env = {tmpdir};
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string qel = QEL_EXE;
    std::string disk = disks + "/VEEL.ZIP";
    char* argv[] = {qel.data(), disk.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // As soon as the private folder holds the first files, the signal comes.
    const auto start = std::chrono::steady_clock::now();
    bool copying = false;
    while (!copying && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
      for (const auto& entry : fs::recursive_directory_iterator(tmp, fs::directory_options::skip_permission_denied)) {
        copying = copying || entry.path().filename() == "MAP0";
      }
      if (!copying) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(copying);
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

TEST_F(QelCopyConditions, AFilePastTheUsersOwnLimitIsTooLargeAndNotWrittenWhole) {
  for (const std::string& disk : DisksWithAFileOf(854000)) {
    const auto result = Qel(disk, tmp, {"prlimit", "--fsize=51200:"});
    EXPECT_EQ(result.exitCode, 2) << disk << ": " << result.err << " signal " << result.signal;
    EXPECT_NE(result.err.find("te groot: een bestand is groter dan de 51200 bytes die ulimit -f toestaat"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

TEST_F(QelCopyConditions, AFullTemporaryFolderRefusesTheCutCopyWithItsReason) {
  if (geteuid() != 0 || test_support::RunProcess({"unshare", "-m", "true"}).exitCode != 0) {
    GTEST_SKIP() << "a small file system of its own needs root (unshare -m, mount)";
  }
  const std::string small = scratch.MakeDir("small");
  for (const std::string& disk : DisksWithAFileOf(600000)) {
    // A file system of 256 KB for the private folder, in a mount namespace of qel's own.
    const auto result = test_support::RunProcess(
        {"unshare", "-m", "sh", "-c", "mount -t tmpfs -o size=256k tmpfs \"$2\" && exec \"$0\" \"$1\"", QEL_EXE, disk,
         small},
        work, {"TMPDIR=" + small});
    EXPECT_EQ(result.exitCode, 2) << disk << ": " << result.err;
    EXPECT_NE(result.err.find("de kopie past niet in de tijdelijke map (de schijf is vol)"), std::string::npos)
        << disk << ": " << result.err;
  }
}

TEST_F(QelCopyConditions, ATemporaryFolderOthersMayChangeIsRefusedBeforeAnythingIsMade) {
  const std::string disk = DisksWithAFileOf(10).front();
  std::vector<std::string> folders = {scratch.MakeDir("open")};
  chmod(folders.back().c_str(), 0777);
  if (geteuid() == 0) {
    // Another user's, writable for all: that user may swap qel's folder for a link.
    folders.push_back(scratch.MakeDir("hunne"));
    chmod(folders.back().c_str(), 0777);
    ASSERT_EQ(chown(folders.back().c_str(), 65534, 65534), 0);
  }
  for (const std::string& folder : folders) {
    const auto result = Qel(disk, folder);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("qel: tijdelijke map " + folder + ": in " + folder + " mogen ook anderen"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(folder));
  }
  chmod(folders.front().c_str(), 01777);  // sticky, as /tmp: taken
  EXPECT_NE(Qel(disk, folders.front()).err.find("wil een terminal"), std::string::npos);
}

}  // namespace
