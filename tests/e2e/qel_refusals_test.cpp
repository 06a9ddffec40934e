// qel on disks it cannot or will not read, run as a user would from a shell
// (no terminal needed: it refuses before it would need one): each gives its
// Dutch message on standard error and exit code 2, and leaves nothing behind,
// neither in its temporary folder nor anywhere else. And the words of
// --help, --version and --kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/disk_fixtures.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

class QelRefusals : public ::testing::Test {
 protected:
  QelRefusals() {
    tmp = scratch.MakeDir("tmp");
    work = scratch.MakeDir("work");
    disks = scratch.MakeDir("disks");
  }
  test_support::ProcessResult Qel(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {QEL_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_support::RunProcess(argv, work, {"TMPDIR=" + tmp});
  }
  std::string WriteDisk(const std::string& name, const std::string& bytes) {
    return scratch.Write("disks/" + name, bytes);
  }
  // A FAT boot sector for a 1.44M floppy.
  static std::string BootSector() {
    std::string sector(512, '\0');
    sector[0] = '\xEB', sector[1] = '\x3C', sector[2] = '\x90', sector[12] = 2, sector[13] = 1, sector[14] = 1;
    sector[16] = 2, sector[19] = '\x40', sector[20] = '\x0B', sector[21] = '\xF0';
    sector[510] = '\x55', sector[511] = '\xAA';
    return sector;
  }

  ScratchDir scratch;
  std::string tmp, work, disks;
};

TEST_F(QelRefusals, EachUnreadableDiskGivesItsMessageAndLeavesNothing) {
  const std::string zipped = scratch.MakeDir("zipped");
  test_support::WriteStoredZip(disks + "/SLIP.ZIP", {{"LEESMIJ.TXT", "hallo"}, {"../x", "kwaad"}});
  test_support::WriteStoredZip(disks + "/LINK.ZIP", {{"ETC", "/etc", 0120777}, {"ETC/x", "kwaad"}});
  std::vector<test_support::ZipFixtureEntry> many(4097, {"", ""});
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = std::to_string(i) + ".TXT";
  test_support::WriteStoredZip(disks + "/VEEL.ZIP", many);
  fs::resize_file(scratch.Write("zipped/GROOT.DAT", ""), 65 * 1024 * 1024);  // zeros, packed small
  ASSERT_EQ(test_support::MakeZip(disks + "/GROOT.ZIP", zipped), "");
  fs::remove(zipped + "/GROOT.DAT");
  scratch.Write("zipped/DISK.IMG", BootSector() + std::string(100000, '\xF6'));
  ASSERT_EQ(test_support::MakeZip(disks + "/HALF.IMZ", zipped), "");
  const struct Case {
    std::string disk;
    std::string message;
  } cases[] = {
      {WriteDisk("QEL.IMD", "IMD 1.18: 03/09/1991 12:00:00\r\nQEL\x1A"), "dsktrans -itype imd -otype raw"},
      {WriteDisk("QEL.TD0", std::string("TD\0\x15\0\0", 6)), "dsktrans -itype tele -otype raw"},
      {WriteDisk("CPC.DSK", "MV - CPCEMU Disk-File\r\nDisk-Info\r\n" + std::string(300, '\0')), "Amstrad CPC"},
      {WriteDisk("HALF.IMG", BootSector() + std::string(100000, '\xF6')), "afgebroken: de diskette hoort 1474560"},
      {disks + "/HALF.IMZ", "afgebroken: de diskette hoort 1474560"},
      {WriteDisk("BRIEF.TXT", "Beste lezer,\r\n"), "geen diskette die qel kent"},
      {disks + "/SLIP.ZIP", "buiten de diskette wijst (../x)"},
      {disks + "/LINK.ZIP", "bevat een koppeling (ETC)"},
      {disks + "/VEEL.ZIP", "hoogstens 64 MB en 4096 bestanden"},
      {disks + "/GROOT.ZIP", "hoogstens 64 MB en 4096 bestanden"},
      {WriteDisk("KAPOT.ZIP", "PK\x03\x04 en verder niets"), "niet te lezen als diskette (unzip: "},
      {scratch.File("bestaat-niet.img"), "bestaat niet"},
  };
  const std::vector<std::string> before = scratch.Everything();
  for (const Case& c : cases) {
    const auto result = Qel({c.disk});
    EXPECT_EQ(result.exitCode, 2) << c.disk;
    EXPECT_EQ(result.err.rfind("qel: " + c.disk + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(scratch.Everything(), before) << c.disk;
  }
}

TEST_F(QelRefusals, WithoutATerminalTheDiskIsReadThenRefused) {
  fs::copy(SAMPLE_DISK, disks + "/disk", fs::copy_options::recursive);
  const auto result = Qel({disks + "/disk"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("wil een terminal"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(QelRefusals, HelpVersionAndWrongCalls) {
  const auto help = Qel({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Gebruik: qel [DISKETTE]\n", 0), 0u);
  EXPECT_NE(help.out.find("mtools"), std::string::npos);
  const auto version = Qel({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "qel 1.0 (QEL, september 1991)\n");
  const auto tavrex = test_support::RunProcess({TAVREX_EXE, "--version"});
  EXPECT_EQ(tavrex.out, "tavrex 1.0 (QEL, september 1991)\n");
  EXPECT_EQ(Qel({"-x"}).exitCode, 2);
  EXPECT_NE(Qel({"-x"}).err.find("onbekende optie -x"), std::string::npos);
  EXPECT_EQ(Qel({"a", "b"}).exitCode, 2);
  // A disk named like an option, after "--".
  const auto dashed = Qel({"--", "-x.img"});
  EXPECT_EQ(dashed.exitCode, 2);
  EXPECT_NE(dashed.err.find("qel: -x.img: die map of dat bestand bestaat niet"), std::string::npos) << dashed.err;
}

TEST_F(QelRefusals, KindTellsWhatADiskIsWithoutStartingIt) {
  const std::string files = scratch.MakeDir("files");
  scratch.Write("files/A.TXT", "a\r\n");
  ASSERT_EQ(test_support::MakeFloppyImage(disks + "/A.IMG", test_support::kFloppy720, files), "");
  ASSERT_EQ(test_support::MakeZip(disks + "/A.ZIP", files), "");
  const struct Case {
    std::string path;
    std::string word;
    int exitCode;
  } cases[] = {
      {files, "map", 0},
      {disks + "/A.IMG", "diskettebeeld", 0},
      {disks + "/A.ZIP", "zip", 0},
      {WriteDisk("B.IMD", "IMD 1.17"), "imagedisk", 0},
      {files + "/A.TXT", "geen-diskette", 1},
      {scratch.File("weg"), "geen-diskette", 1},
  };
  for (const Case& c : cases) {
    const auto result = Qel({"--kind", c.path});
    EXPECT_EQ(result.out, c.word + "\n") << c.path;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.path;
  }
  EXPECT_TRUE(fs::is_empty(tmp));
}

}  // namespace
