// qel on disks it cannot or will not read, run as a user would from a shell
// (no terminal needed: it refuses before it would need one): each gives its
// Dutch message on standard error, with nothing of a disk's bytes in it that
// a terminal would take for a control, and exit code 2, and leaves nothing
// behind, neither in its temporary folder nor anywhere else. And the words
// of --help, --version and --kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/disk_fixtures.hpp"
#include "tests/support/lzh_writer.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// Runs qel as a child process against disks built on the spot and judges it from outside, by exit
// code, output text and what is left in the scratch folder. GoogleTest makes a new fixture for
// each test, so each starts with its own tmp, work and disks folders. The helpers write broken or
// odd disks, Qel() runs the program on them, and the tests compare its words with fixed Dutch
// fragments. The large refusal test depends on order: build every disk, take a listing, then run.
class QelRefusals : public ::testing::Test {
 protected:
  QelRefusals() {
    tmp = scratch.MakeDir("tmp");
    work = scratch.MakeDir("work");
    disks = scratch.MakeDir("disks");
  }
  // Both the working folder and TMPDIR lie inside scratch, so a file qel drops in either one shows
  // up in scratch.Everything().
  test_support::ProcessResult Qel(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {QEL_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_support::RunProcess(argv, work, {"TMPDIR=" + tmp});
  }
  // Gives back the path of the written file, so a case table can create a disk and name it in one
  // expression.
  std::string WriteDisk(const std::string& name, const std::string& bytes) {
    return scratch.Write("disks/" + name, bytes);
  }
  // A FAT boot sector for a 1.44M floppy.
  static std::string BootSector() {
    std::string sector(512, '\0');
    // The numbers are little-endian: bytes 11 and 12 give 0x0200, 512 bytes a sector, and bytes 19
    // and 20 give 0x0B40, 2880 sectors. Together that is 1474560 bytes, the size the messages
    // about a cut-off image name. The root folder size and FAT size stay zero, so the sector
    // states a disk size without describing a usable file system.
    sector[0] = '\xEB', sector[1] = '\x3C', sector[2] = '\x90', sector[12] = 2, sector[13] = 1, sector[14] = 1;
    sector[16] = 2, sector[19] = '\x40', sector[20] = '\x0B', sector[21] = '\xF0';
    sector[510] = '\x55', sector[511] = '\xAA';
    return sector;
  }

  // A folder nested folders deep, with one file at the bottom.
  std::string DeepFolder(const std::string& name, int folders) {
    std::string path = scratch.MakeDir(name);
    for (int i = 0; i < folders; ++i) path += "/D";
    fs::create_directories(path);
    // The stream is a temporary, closed at the end of this statement, so the byte is on disk
    // before an archiver reads the folder.
    std::ofstream(path + "/X.TXT") << "x";
    // The top folder is returned, not the bottom one, because the whole nest is what gets packed
    // or opened.
    return scratch.File(name);
  }

  ScratchDir scratch;
  std::string tmp, work, disks;
};

// True when text holds a byte a terminal takes as a control (a line end aside).
bool HoldsAControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Without the cast, a signed char of 0x80 or higher would be negative, so below 0x20, and
    // accented letters in UTF-8 would count as controls. Tab and carriage return do count.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7F;
  });
}

TEST_F(QelRefusals, EachUnreadableDiskGivesItsMessageAndLeavesNothing) {
  const std::string zipped = scratch.MakeDir("zipped");
  test_support::WriteStoredZip(disks + "/SLIP.ZIP", {{"LEESMIJ.TXT", "hallo"}, {"../x", "kwaad"}});
  // Mode 0120777 marks a Unix symbolic link, whose content is its target. The second entry would
  // then be written through that link, into /etc.
  test_support::WriteStoredZip(disks + "/LINK.ZIP", {{"ETC", "/etc", 0120777}, {"ETC/x", "kwaad"}});
  // One entry over the limit of 4096, and all of them empty, so only the count can cause the
  // refusal.
  std::vector<test_support::ZipFixtureEntry> many(4097, {"", ""});
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = std::to_string(i) + ".TXT";
  test_support::WriteStoredZip(disks + "/VEEL.ZIP", many);
  // One file of 65 MB, so here the size limit is passed and the count is not.
  fs::resize_file(scratch.Write("zipped/GROOT.DAT", ""), 65 * 1024 * 1024);  // zeros, packed small
  ASSERT_EQ(test_support::MakeZip(disks + "/GROOT.ZIP", zipped), "");
  // The zipped folder is used again for later archives, so each file is removed once packed;
  // otherwise it would end up in the next disk too.
  fs::remove(zipped + "/GROOT.DAT");
  // Holds 512 + 100000 = 100512 bytes where the boot sector promises 1474560. The same image is
  // tried bare as HALF.IMG in the table below.
  scratch.Write("zipped/DISK.IMG", BootSector() + std::string(100000, '\xF6'));
  ASSERT_EQ(test_support::MakeZip(disks + "/HALF.IMZ", zipped), "");
  fs::remove(zipped + "/DISK.IMG");
  // Six levels past the limit of 64, tried as a zip, as a floppy image and as a plain folder.
  const std::string deep = DeepFolder("deep", 70);
  ASSERT_EQ(test_support::MakeZip(disks + "/DIEP.ZIP", deep), "");
  ASSERT_EQ(test_support::MakeFloppyImage(disks + "/DIEP.IMG", test_support::kFloppy1440, deep), "");
  ASSERT_EQ(test_support::MakeImageWithHostileName(disks + "/KWAAD.IMG", scratch.File("hostile")), "");
  scratch.Write("zipped/GROOT.DAT", std::string(100000, 'g'));
  ASSERT_EQ(test_support::MakeFloppyImage(disks + "/KORT.IMG", test_support::kFloppy1440, zipped), "");
  fs::remove(zipped + "/GROOT.DAT");
  std::string shortChain = ScratchDir::ReadFile(disks + "/KORT.IMG");
  // FAT12 packs an entry in 12 bits: cluster 2, where the only file starts, has byte 3 and the low
  // half of byte 4. Setting them to 0xFFF ends the chain after one cluster of 512 bytes, while the
  // folder entry still says 100000. The high half of byte 4 belongs to cluster 3 and is kept. Both
  // FAT copies, at 512 and at 5120, get the same change, so they still agree.
  for (std::size_t fat : {512u, 512u + 9 * 512u}) shortChain[fat + 3] = '\xFF', shortChain[fat + 4] |= 0x0F;
  WriteDisk("KORT.IMG", shortChain);
  test_support::WriteStoredLzh(disks + "/SLIP.LZH", {{"LEESMIJ.TXT", "hallo"}, {"../x", "kwaad"}});
  test_support::WriteStoredLzh(disks + "/LINK.LZH", {{"ETC", "", "/etc"}});
  // ESC ]0; up to BEL is the sequence that sets a terminal's window title; the message must show
  // both control bytes as question marks.
  test_support::WriteStoredLzh(disks + "/TITEL.LZH", {{"\x1b]0;PWNED\a.TXT", "x"}});
  scratch.Write("zipped/R.ASC", "plaatje\r\n");
  // The -g switch sets a password. Running arj inside the folder lets the file be named without a
  // path.
  ASSERT_EQ(test_support::RunProcess({"arj", "a", "-gGEHEIM", "-y", disks + "/SLOT.ARJ", "R.ASC"}, zipped).exitCode, 0);
  ASSERT_EQ(test_support::MakeArchive(test_support::Archiver::Arj, disks + "/HEEL.ARJ", zipped), "");
  const std::string arj = ScratchDir::ReadFile(disks + "/HEEL.ARJ");
  // Losing the last 20 bytes cuts the archive off before its end; the whole one is then deleted,
  // as it is only raw material.
  WriteDisk("KAPOT.ARJ", arj.substr(0, arj.size() - 20));
  fs::remove(disks + "/HEEL.ARJ");
  fs::remove(zipped + "/R.ASC");
  // The message is a fragment to be found anywhere in standard error, not the full text. Building
  // the table also writes disks, through the WriteDisk calls in it.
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
      {disks + "/DIEP.ZIP", "meer dan 64 lagen diep"},
      {disks + "/DIEP.IMG", "meer dan 64 lagen diep"},
      {deep, "meer dan 64 lagen diep"},
      {disks + "/KWAAD.IMG", "een naam met een stuurteken (?]0;PWNED?.TXT)"},
      {disks + "/KORT.IMG", "beschadigd (de kopie telt 512 van de 100000 bytes"},
      {WriteDisk("RUIS.IMG", BootSector() + std::string(1474560 - 512, '\x5A')),
       "dit diskettebeeld is beschadigd (mtools kan de FAT of de mappen niet lezen); qel pakt het niet uit. Maak "
       "het beeld opnieuw van de diskette, of herstel een kopie ervan met fsck.fat -a (pakket dosfstools)\n"},
      {disks + "/SLIP.LZH", "buiten de diskette wijst (../x)"},
      {disks + "/LINK.LZH", "bevat een koppeling (ETC|/etc)"},
      {disks + "/TITEL.LZH", "een naam met een stuurteken (?]0;PWNED?.TXT)"},
      {disks + "/SLOT.ARJ", "het archief is met een wachtwoord beveiligd"},
      {disks + "/KAPOT.ARJ", "niet te lezen als diskette (lsar: "},
  };
  // Must follow the table, whose entries still create files. It is taken once, so whatever one run
  // leaves would also fail the cases after it.
  const std::vector<std::string> before = scratch.Everything();
  for (const Case& c : cases) {
    const auto result = Qel({c.disk});
    EXPECT_EQ(result.exitCode, 2) << c.disk;
    // A search backwards from position 0 can only match at the start, so this checks that the
    // message opens with the disk's path.
    EXPECT_EQ(result.err.rfind("qel: " + c.disk + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(HoldsAControl(result.err)) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(scratch.Everything(), before) << c.disk;
  }
}

TEST_F(QelRefusals, ADisksOwnPathIsShownSafely) {
  // No such file exists; the control bytes come from the command line itself, so qel has to clean
  // the path it echoes.
  const auto result = Qel({scratch.File("\x1b]0;X\a.zip")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("?]0;X?.zip: die map of dat bestand bestaat niet"), std::string::npos) << result.err;
  EXPECT_FALSE(HoldsAControl(result.err)) << result.err;
}

TEST_F(QelRefusals, WithoutATerminalTheDiskIsReadThenRefused) {
  fs::copy(SAMPLE_DISK, disks + "/disk", fs::copy_options::recursive);
  const auto result = Qel({disks + "/disk"});
  // Exit code 1, not 2: the disk itself was readable and only the terminal is lacking.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("wil een terminal"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(QelRefusals, HelpVersionAndWrongCalls) {
  const auto help = Qel({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // The usage lines of every form, and every exit code.
  EXPECT_EQ(help.out.rfind("Gebruik: qel [--plain] [--menu] [DISKETTE | MAP-MET-DISKETTES]\n"
                           "   of: qel --window [--font BESTAND] [--scale N] [--aspect 4:3] [--menu] [DISKETTE]\n"
                           "   of: qel --kind DISKETTE\n"
                           "   of: qel --web [--single-file] [--font BESTAND] [-j N] [--url ADRES] [--from LIJST [-0]] "
                           "DISKETTE... DOEL\n"
                           "   of: qel --png [--font BESTAND] DISKETTE PNG\n"
                           "   of: qel --help | --version\n",
                           0),
            0u)
      << help.out;
  // Some fragments contain a line break, so they also fix where the help text wraps; rewrapping
  // those sentences means changing them here.
  for (const char* part : {"--menu      begint bij het menu", "mtools", "Afsluitcode: 0, of die van de intro of het menu; 1 als",
                           "standaardinvoer of standaarduitvoer geen terminal", "2 als de diskette\nniet te lezen is",
                           "de terminal te klein is voor de intro", "130 als het venster gesloten wordt",
                           "Met --kind: 0\nvoor een diskette die qel leest, anders 1.", "--scale N       het beeld N keer"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  // --kind without a disk says what it wants.
  const auto kind = Qel({"--kind"});
  EXPECT_EQ(kind.exitCode, 2);
  EXPECT_EQ(kind.err, "qel: --kind wil weten om welke diskette het gaat: qel --kind DISKETTE (een map, beeld of archief)\n");
  const auto version = Qel({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "qel 1.0 (QEL, september 1991)\n");
  const auto tavrex = test_support::RunProcess({TAVREX_EXE, "--version"});
  EXPECT_EQ(tavrex.out, "tavrex 1.0 (QEL, september 1991)\n");
  EXPECT_EQ(Qel({"-x"}).exitCode, 2);
  EXPECT_NE(Qel({"-x"}).err.find("onbekende optie -x"), std::string::npos);
  // Two disks without a mode that takes more than one are a wrong call.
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
  for (const auto& [archiver, name] : {std::pair{test_support::Archiver::Arj, "/A.ARJ"},
                                       std::pair{test_support::Archiver::Lha, "/A.LZH"},
                                       std::pair{test_support::Archiver::Arc, "/A.ARC"}}) {
    ASSERT_EQ(test_support::MakeArchive(archiver, disks + name, files), "");
  }
  // The word and the exit code are separate answers: an ImageDisk or Teledisk file is recognised
  // by name yet gives 1, since qel does not read it. A text file and a path that does not exist
  // share one word. The Teledisk bytes need an explicit length, because the zero in them would
  // otherwise end the string after two characters.
  const struct Case {
    std::string path;
    std::string word;
    int exitCode;
  } cases[] = {
      {files, "map", 0},
      {disks + "/A.IMG", "diskettebeeld", 0},
      {disks + "/A.ZIP", "zip", 0},
      {disks + "/A.ARJ", "arj", 0},
      {disks + "/A.LZH", "lzh", 0},
      {disks + "/A.ARC", "arc", 0},
      {WriteDisk("B.IMD", "IMD 1.17"), "imagedisk", 1},
      {WriteDisk("B.TD0", std::string("TD\0\x15", 4)), "teledisk", 1},
      {WriteDisk("B.DSK", "EXTENDED CPC DSK File\r\nDisk-Info\r\n"), "cpc", 1},
      {WriteDisk("HALF.IMG", BootSector() + std::string(1000, '\xF6')), "afgebroken-diskettebeeld", 1},
      {files + "/A.TXT", "geen-diskette", 1},
      {scratch.File("weg"), "geen-diskette", 1},
  };
  for (const Case& c : cases) {
    const auto result = Qel({"--kind", c.path});
    // Compares the whole output, so a script can rely on one bare word and a line end.
    EXPECT_EQ(result.out, c.word + "\n") << c.path;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.path;
  }
  // Checked once after the loop, which covers the runs on archives and images as well as those on
  // folders.
  EXPECT_TRUE(fs::is_empty(tmp));
}

}  // namespace
