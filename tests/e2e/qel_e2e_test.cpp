// qel end to end: the real launcher in a pseudo-terminal behind a terminal
// emulator, in real time, on disks made at test time from the sample disk: a
// folder, a floppy image, an .IMZ, a ZIP and an LZH each go from the title
// screen to the disk menu; a ZIP and a folder whose disk stands in one top
// folder start the intro; a disk without the intro's files starts at the
// menu; an article opens in tavrex and the menu comes back, also after
// tavrex's fatal error, with its message as the menu's notice; the private
// folder is gone after Esc and after SIGTERM, also while tavrex runs, and
// after the menu was killed, with the terminal's modes as qel found them; a
// terminal too small for the intro is told so at once; qel --menu starts at
// the menu on 80 x 24.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "rig/pty_terminal.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/intro_walk.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

class QelE2e : public ::testing::Test {
 protected:
  QelE2e() {
    tmp = scratch.MakeDir("tmp");
    work = scratch.MakeDir("work");
    marker = scratch.File("script-ran");
  }

  // A copy of the sample disk in a folder of its own, with main as its MAIN.TBC.
  std::string MagazineFolder(const std::string& name, const std::string& main) {
    const std::string folder = scratch.File(name);
    fs::copy(SAMPLE_DISK, folder, fs::copy_options::recursive);
    fs::remove(folder + "/MAIN.TBC");
    scratch.Write(name + "/MAIN.TBC", main, 0755);
    return folder;
  }
  std::string MarkerScript() const { return "#!/bin/sh\ntouch '" + marker + "'\nexec qel-menu\n"; }

  e2e::RunOptions QelOptions(const std::string& disk) const {
    e2e::RunOptions options;
    options.args = {disk};
    options.cwd = work;
    options.env = {"TMPDIR=" + tmp};
    options.unset = {"NO_COLOR"};
    return options;
  }
  void StartQel(const std::string& disk) { ASSERT_TRUE(term.Start(QEL_EXE, QelOptions(disk))); }
  void ThroughTheIntroToTheMenu() {
    test_support::WalkIntoTheMenu(term);
    ExpectTheMenu();
  }
  void ExpectTheMenu(int timeoutMs = 5000) {
    ASSERT_TRUE(term.WaitForText("Esc of q: stoppen", timeoutMs)) << term.ScreenText();
    EXPECT_NE(term.ScreenText().find("Inhoud van deze diskette"), std::string::npos);
  }
  void EscAndAllIsGone() {
    term.Press("Esc");
    ASSERT_TRUE(term.WaitForExit(3000)) << term.ScreenText();
    EXPECT_EQ(term.ExitCode(), 0);
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
  }
  std::string PrivateFolder() const {
    for (const auto& entry : fs::directory_iterator(tmp)) return entry.path().string();
    return {};
  }
  std::string DiskWithoutIntro(const std::string& name) {
    scratch.MakeDir(name);
    scratch.Write(name + "/KLOK.TXT", "EEN DIGITAAL/ANALOGE KLOK\r\n\r\nDe wijzers...\r\n");
    scratch.Write(name + "/VOORWRD.TXT", "\r\nVOORWOORD\r\n");
    scratch.Write(name + "/MAIN.TBC", "MZ\x90\x00", 0755);
    return scratch.File(name);
  }

  ScratchDir scratch;
  std::string tmp, work, marker;
  e2e::PtyTerminal term{25, 80};
};

// The terminal's modes that a program in raw mode changes.
void ExpectSameModes(const termios& now, const termios& before) {
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
}

// The process ids of the children of parent.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state = 0;
    pid_t ppid = 0;
    if (rest >> state >> ppid && ppid == parent) children.push_back(std::stoi(entry.path().filename().string()));
  }
  return children;
}

TEST_F(QelE2e, AFolderWithADosMainTbcReachesOurMenuThroughTheIntro) {
  StartQel(MagazineFolder("disk", std::string("MZ\x90\x00\x03\x00\x00\x00", 8)));
  ThroughTheIntroToTheMenu();
  EXPECT_NE(term.ScreenText().find("GWBASIC voor beginners - Les 3"), std::string::npos);
  EscAndAllIsGone();
}

TEST_F(QelE2e, AFolderRunsItsOwnMainTbcWhenItIsAProgramOfThisMachine) {
  StartQel(MagazineFolder("disk", MarkerScript()));
  ThroughTheIntroToTheMenu();
  EXPECT_TRUE(fs::exists(marker));
  EscAndAllIsGone();
}

TEST_F(QelE2e, AnImageReachesOurMenuAndItsScriptNeverRuns) {
  const std::string image = scratch.File("QEL9109.IMA");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, MagazineFolder("disk", MarkerScript())), "");
  const std::string before = ScratchDir::ReadFile(image);
  StartQel(image);
  ThroughTheIntroToTheMenu();
  EXPECT_NE(term.ScreenText().find("Fractale landschappen"), std::string::npos);
  EXPECT_FALSE(fs::exists(marker));
  EscAndAllIsGone();
  EXPECT_EQ(ScratchDir::ReadFile(image), before);
}

TEST_F(QelE2e, AnImzReachesTheTitleScreenAndTheMenu) {
  const std::string inside = scratch.MakeDir("imz");
  ASSERT_EQ(test_support::MakeFloppyImage(inside + "/QEL9109.IMG", test_support::kFloppy720,
                                          MagazineFolder("disk", MarkerScript())),
            "");
  ASSERT_EQ(test_support::MakeZip(scratch.File("QEL9109.IMZ"), inside), "");
  StartQel(scratch.File("QEL9109.IMZ"));
  ThroughTheIntroToTheMenu();
  EXPECT_FALSE(fs::exists(marker));
  EscAndAllIsGone();
}

TEST_F(QelE2e, AZipReachesTheTitleScreenAndTheMenu) {
  ASSERT_EQ(test_support::MakeZip(scratch.File("qel9109.zip"), MagazineFolder("disk", MarkerScript())), "");
  StartQel(scratch.File("qel9109.zip"));
  ThroughTheIntroToTheMenu();
  EXPECT_FALSE(fs::exists(marker));
  EscAndAllIsGone();
}

// Compressed as lha compresses (the members unar 1.10.1 fails on), unpacked
// by lhasa, whose small letters the copy does not keep: the menu shows the
// disk's names as DOS wrote them.
TEST_F(QelE2e, AnLzhReachesTheTitleScreenAndTheMenuAndItsScriptNeverRuns) {
  const std::string archive = scratch.File("QEL9109.LZH");
  ASSERT_EQ(test_support::MakeArchive(test_support::Archiver::Lha, archive, MagazineFolder("disk", MarkerScript())), "");
  StartQel(archive);
  ThroughTheIntroToTheMenu();
  EXPECT_NE(term.ScreenText().find("LES3.TXT"), std::string::npos) << term.ScreenText();
  EXPECT_FALSE(fs::exists(marker));
  EscAndAllIsGone();
}

TEST_F(QelE2e, AZipAndAFolderWhoseDiskStandsInOneTopFolderStartTheIntro) {
  const std::string zipped = scratch.MakeDir("zipped");
  fs::rename(MagazineFolder("disk", MarkerScript()), zipped + "/QEL9109");
  ASSERT_EQ(test_support::MakeZip(scratch.File("qel9109.zip"), zipped), "");
  for (const std::string& disk : {scratch.File("qel9109.zip"), zipped}) {
    SCOPED_TRACE(disk);
    e2e::PtyTerminal run(25, 80);
    ASSERT_TRUE(run.Start(QEL_EXE, QelOptions(disk)));
    ASSERT_TRUE(run.WaitForText("Een uitgave van Hemvar Delta", 5000)) << run.ScreenText();
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitForExit(3000));
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

TEST_F(QelE2e, ATerminalTooSmallForTheIntroIsToldSoAtOnce) {
  e2e::PtyTerminal low(24, 80);
  ASSERT_TRUE(low.Start(QEL_EXE, QelOptions(SAMPLE_DISK)));
  ASSERT_TRUE(low.WaitForText("het terminalvenster is 80 x 24 tekens groot, de intro heeft 80 x 25 nodig", 1000))
      << low.ScreenText();
  ASSERT_TRUE(low.WaitForExit(1000));
  EXPECT_EQ(low.ExitCode(), 2);
  EXPECT_NE(low.ScreenText().find("qel --window"), std::string::npos);
  EXPECT_NE(low.ScreenText().find("qel --menu"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(tmp));
  // A terminal that grows when asked gets the intro.
  e2e::PtyTerminal growing(24, 80);
  growing.AllowResizeRequests(true);
  ASSERT_TRUE(growing.Start(QEL_EXE, QelOptions(SAMPLE_DISK)));
  ASSERT_TRUE(growing.WaitForText("Een uitgave van Hemvar Delta", 5000)) << growing.ScreenText();
  EXPECT_EQ(growing.Rows(), 25);
  growing.Signal(SIGTERM);
  ASSERT_TRUE(growing.WaitForExit(3000));
}

// On a terminal that stays 80 x 24 the disk is read from its menu on.
TEST_F(QelE2e, MenuStartsAtTheDisksMenuPastTheIntro) {
  e2e::PtyTerminal small(24, 80);
  e2e::RunOptions options = QelOptions(SAMPLE_DISK);
  options.args = {"--menu", SAMPLE_DISK};
  ASSERT_TRUE(small.Start(QEL_EXE, options));
  ASSERT_TRUE(small.WaitForText("Esc of q: stoppen", 3000)) << small.ScreenText();
  EXPECT_NE(small.ScreenText().find("Voorwoord"), std::string::npos) << small.ScreenText();
  small.Press("1");
  ASSERT_TRUE(small.WaitForText("Totaal:", 3000)) << small.ScreenText();
  small.Press("Esc");
  ASSERT_TRUE(small.WaitForText("Esc of q: stoppen", 3000)) << small.ScreenText();
  small.Press("Esc");
  ASSERT_TRUE(small.WaitForExit(3000)) << small.ScreenText();
  EXPECT_EQ(small.ExitCode(), 0);
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_EQ(small.ScreenText().find("Hemvar Delta"), std::string::npos) << "the intro ran";
}

TEST_F(QelE2e, AKilledMenuLeavesTheTerminalsModesAsQelFoundThem) {
  StartQel(DiskWithoutIntro("other"));
  ExpectTheMenu(3000);
  const std::vector<pid_t> menu = ChildrenOf(term.Pid());
  ASSERT_EQ(menu.size(), 1u);
  kill(menu.front(), SIGKILL);
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.ExitCode(), 128 + SIGKILL);
  EXPECT_TRUE(fs::is_empty(tmp));
  ExpectSameModes(term.Modes(), term.ModesBefore());
}

TEST_F(QelE2e, ADiskWithoutTheIntrosFilesStartsAtTheMenu) {
  const std::string image = scratch.File("ANDER.360");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy360, DiskWithoutIntro("other")), "");
  StartQel(image);
  ExpectTheMenu(3000);
  EXPECT_NE(term.ScreenText().find("1. EEN DIGITAAL/ANALOGE KLOK"), std::string::npos) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("2. VOORWOORD"), std::string::npos);
  EXPECT_NE(term.ScreenText().find(" QEL-diskettemenu "), std::string::npos);
  EscAndAllIsGone();
}

TEST_F(QelE2e, LongFileNamesOfAFat16ImageAreShown) {
  const std::string files = DiskWithoutIntro("long");
  scratch.Write("long/Lange naam.txt", "Een artikel met een lange naam\n");
  const std::string image = scratch.File("groot.img");
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFat16, files), "");
  StartQel(image);
  ExpectTheMenu(3000);
  EXPECT_NE(term.ScreenText().find("Een artikel met een lange naam"), std::string::npos) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("Lange naam.txt"), std::string::npos);
  EscAndAllIsGone();
}

TEST_F(QelE2e, AnArticleOpensInTavrexAndTheMenuComesBack) {
  StartQel(DiskWithoutIntro("other"));
  ExpectTheMenu(3000);
  term.Press("Down");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("Totaal:", 3000)) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("VOORWOORD"), std::string::npos);
  EXPECT_NE(term.ScreenText().find("TAVREX voor QEL-Varnimode"), std::string::npos);
  term.Press("Esc");
  ExpectTheMenu(3000);
  EXPECT_EQ(term.ScreenText().find("Totaal:"), std::string::npos);
  EXPECT_EQ(term.Cell(6, 10).bg, 1);  // the choice, white on red, stays on article 2
  EscAndAllIsGone();
}

// A fatal error of tavrex inside an article (its store's backing file may
// not grow past the file-size limit): its message, a key, and the menu
// stands again with the message as its notice; Esc ends all with 0, nothing
// left. The window and the page do the same in one process.
TEST_F(QelE2e, AViewerErrorInAnArticleGivesTheMenuBackWithTheMessage) {
  const std::string disk = DiskWithoutIntro("other");
  scratch.Write("other/LANG.TXT", test_support::NumberedLines(2000));  // more lines than one page of the store holds
  e2e::RunOptions options = QelOptions(disk);
  options.env.push_back("TAVREX_RAM_BYTES=1");
  {
    const test_support::FileSizeLimit limit(32 * 1024);  // qel, the menu and tavrex inherit it
    ASSERT_TRUE(term.Start(QEL_EXE, options));
  }
  ExpectTheMenu(3000);
  term.Press("2");  // KLOK, LANG, VOORWRD
  ASSERT_TRUE(term.WaitForText("FOUT tijdens schrijven tussenbestand. Maak Write Protect ongedaan!", 3000))
      << term.ScreenText();
  term.Press("x");
  ASSERT_TRUE(term.WaitForText("tavrex: FOUT tijdens schrijven tussenbestand", 3000)) << term.ScreenText();
  ExpectTheMenu();
  EscAndAllIsGone();
}

TEST_F(QelE2e, SigtermAtTheMenuRemovesThePrivateFolder) {
  StartQel(DiskWithoutIntro("other"));
  ExpectTheMenu(3000);
  const std::string folder = PrivateFolder();
  ASSERT_TRUE(fs::exists(folder + "/disk/KLOK.TXT"));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  term.Signal(SIGTERM);
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.TermSignal(), SIGTERM);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

// No process is left whose working folder lies in folder (it may be shown as deleted).
bool NoProcessIn(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::error_code error;
    const std::string cwd = fs::read_symlink(entry.path() / "cwd", error).string();
    if (!error && cwd.rfind(folder, 0) == 0) return false;
  }
  return true;
}

TEST_F(QelE2e, SigtermWhileTavrexShowsAnArticleEndsEverythingAndRemovesTheFolder) {
  StartQel(DiskWithoutIntro("other"));
  ExpectTheMenu(3000);
  const std::string folder = PrivateFolder();
  term.Press("1");
  ASSERT_TRUE(term.WaitForText("Totaal:", 3000)) << term.ScreenText();
  term.Signal(SIGTERM);
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.TermSignal(), SIGTERM);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(NoProcessIn(folder));
  EXPECT_FALSE(term.AltScreen());
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

TEST_F(QelE2e, SigtermDuringTheIntroRemovesThePrivateFolder) {
  StartQel(MagazineFolder("disk", MarkerScript()));
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 5000)) << term.ScreenText();
  term.Signal(SIGTERM);
  ASSERT_TRUE(term.WaitForExit(3000));
  EXPECT_EQ(term.TermSignal(), SIGTERM);
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

}  // namespace

namespace {

// A folder of disks: a chooser in the menu's look, a line a disk with its
// title (the heading, else the volume label); Enter runs the disk, which
// comes back to the chooser at its end; Ctrl-C in the intro ends all; q ends.
TEST_F(QelE2e, AFolderOfDisksOffersAChooserThatRunsEachDisk) {
  const std::string folder = scratch.MakeDir("verzameling");
  ASSERT_EQ(test_support::MakeFloppyImage(folder + "/EERSTE.IMA", test_support::kFloppy1440, SAMPLE_DISK), "");
  ASSERT_EQ(test_support::MakeFloppyImage(folder + "/TWEEDE.360", test_support::kFloppy360, DiskWithoutIntro("kaal")), "");
  scratch.Write("verzameling/LEESMIJ.TXT", "Twee diskettes.\r\n");
  StartQel(folder);
  ASSERT_TRUE(term.WaitForText(" Diskettes in verzameling ", 5000)) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("Kies een diskette"), std::string::npos);
  EXPECT_NE(term.ScreenText().find("1. QEL - Jaargang 2 Nr. 2 - September 1991"), std::string::npos) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("EERSTE.IMA"), std::string::npos);
  EXPECT_NE(term.ScreenText().find("2. TWEEDE.360"), std::string::npos) << "no heading, no label: its name";
  term.Press("Down");
  term.Press("Enter");
  ASSERT_TRUE(term.WaitForText("1. EEN DIGITAAL/ANALOGE KLOK", 5000)) << term.ScreenText();
  ExpectTheMenu(5000);
  term.Press("q");
  ASSERT_TRUE(term.WaitForText("Kies een diskette", 5000)) << term.ScreenText();
  term.Press("1");
  ASSERT_TRUE(term.WaitForText("Een uitgave van Hemvar Delta", 5000)) << term.ScreenText();
  // Ctrl-C stops the intro at once, as always, and qel with it.
  term.Press("C-c");
  ASSERT_TRUE(term.WaitForExit(5000)) << term.ScreenText();
  EXPECT_EQ(term.TermSignal(), SIGINT);
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
  EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(QelE2e, TheChooserEndsWithQ) {
  const std::string folder = scratch.MakeDir("twee");
  ASSERT_EQ(test_support::MakeZip(folder + "/EEN.ZIP", DiskWithoutIntro("een")), "");
  StartQel(folder);
  ASSERT_TRUE(term.WaitForText("Kies een diskette", 5000)) << term.ScreenText();
  EXPECT_NE(term.ScreenText().find("1. EEN.ZIP"), std::string::npos) << term.ScreenText();
  term.Press("q");
  ASSERT_TRUE(term.WaitForExit(5000)) << term.ScreenText();
  EXPECT_EQ(term.ExitCode(), 0);
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_EQ(term.Modes().c_lflag, term.ModesBefore().c_lflag);
}

}  // namespace
