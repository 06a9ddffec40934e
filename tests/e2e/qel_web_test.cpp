// qel --web run as a user runs it from a shell: a hostile disk writes
// nothing at all; names and titles from the disk are escaped in every page;
// the article pages hold the text in UTF-8 with the PC's pictures as tavrex
// shows it; the target is taken only where nothing of the user's is lost;
// a one-file page stands alone (an ANSI picture in its colours in it too);
// and without the player qel says what to install. (The pages in a
// browser: tests/web.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "tests/support/art_files.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// Each test gets a fresh fixture, so its own scratch tree with three folders: disks for the input,
// out for the targets and as working folder, tmp for temporary files. Since all three lie under
// one scratch root, a test proves that a run wrote nothing by comparing scratch.Everything()
// before and after it.
class QelWeb : public ::testing::Test {
 protected:
  QelWeb() {
    tmp = scratch.MakeDir("tmp");
    disks = scratch.MakeDir("disks");
    out = scratch.MakeDir("out");
  }
  // Options such as --single-file go at the front of args, so that they follow --web and precede
  // the disk and the target. TMPDIR points into the scratch tree, so leftovers of a run show up
  // there too.
  test_support::ProcessResult Qel(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {QEL_EXE, "--web"};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_support::RunProcess(argv, out, {"TMPDIR=" + tmp});
  }
  // Every page written below folder, by its path.
  static std::vector<std::pair<std::string, std::string>> Pages(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> pages;
    // The order of a directory walk is unspecified, so a caller can't count on the index being the
    // first page.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".html") pages.emplace_back(entry.path().string(), ScratchDir::ReadFile(entry.path()));
    }
    return pages;
  }
  // The search moves on by one character after a hit, so overlapping matches count too: "aa" is
  // found twice in "aaa". "<script" does not match inside "</script", which is why the tests count
  // opening and closing tags apart.
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  ScratchDir scratch;
  std::string tmp, disks, out;
};

TEST_F(QelWeb, AHostileDiskWritesNothingAnywhere) {
  // The harmless entry comes first: a writer that unpacked as it read would leave LEESMIJ.TXT
  // behind before it met "../x".
  test_support::WriteStoredZip(disks + "/SLIP.ZIP", {{"LEESMIJ.TXT", "hallo"}, {"../x", "kwaad"}});
  // Mode 0120777 marks a symbolic link, here to /etc. Followed while unpacking, it would put the
  // second entry, ETC/x, in /etc/x, outside the scratch tree.
  test_support::WriteStoredZip(disks + "/LINK.ZIP", {{"ETC", "/etc", 0120777}, {"ETC/x", "kwaad"}});
  // One more than the 4096 files the message allows. The entries are empty, so it is their number
  // and not the 64 MB that refuses this disk; the loop below gives each its own name, from 0.TXT
  // to 4096.TXT.
  std::vector<test_support::ZipFixtureEntry> many(4097, {"", ""});
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = std::to_string(i) + ".TXT";
  test_support::WriteStoredZip(disks + "/VEEL.ZIP", many);
  const struct Case {
    std::string disk;
    std::string message;
  } cases[] = {
      {disks + "/SLIP.ZIP", "buiten de diskette wijst (../x)"},
      {disks + "/LINK.ZIP", "bevat een koppeling (ETC)"},
      {disks + "/VEEL.ZIP", "hoogstens 64 MB en 4096 bestanden"},
      {scratch.Write("disks/QEL.IMD", "IMD 1.18: 03/09/1991 12:00:00\r\nQEL\x1A"), "dsktrans -itype imd"},
      {scratch.Write("disks/BRIEF.TXT", "Beste lezer,\r\n"), "geen diskette die qel kent"},
      {scratch.File("weg.img"), "bestaat niet"},
  };
  // This must be made before the snapshot below, or it would itself count as a change. It stands
  // for a target that exists but is empty, beside one that does not exist yet.
  const std::string empty = scratch.MakeDir("out/leeg");
  const std::vector<std::string> before = scratch.Everything();
  for (const Case& c : cases) {
    for (const std::string& target : {out + "/site", empty}) {
      const auto result = Qel({c.disk, target});
      EXPECT_EQ(result.exitCode, 2) << c.disk;
      EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
      // One snapshot serves all the runs, because none may change the tree. A failure in an early
      // case can therefore make later ones fail as well.
      EXPECT_EQ(scratch.Everything(), before) << c.disk << " into " << target;
    }
    const auto single = Qel({"--single-file", c.disk, out + "/site.html"});
    EXPECT_EQ(single.exitCode, 2);
    EXPECT_EQ(scratch.Everything(), before) << c.disk << " as one file";
  }
}

TEST_F(QelWeb, NamesAndTitlesFromTheDiskAreEscapedInEveryPage) {
  const std::string disk = scratch.MakeDir("disks/kwaad");
  // The index gives names and titles by different routes: a heading, a quoted name with a title,
  // and two names without one, whose titles must come from elsewhere, for GEWOON.TXT from its
  // first line.
  scratch.Write("disks/kwaad/MENU.IDX",
                "* <script>alert(\"kop\")</script> & Co\r\n"
                "\"<b>VET.TXT\"  Titel met <i>opmaak</i> & 'quotes'\r\n"
                "GEWOON.TXT\r\n"
                "\"a'b&c.TXT\"\r\n");
  // Raw, this text would close the pre block that holds an article and start a script after it.
  scratch.Write("disks/kwaad/<b>VET.TXT", "</pre><script>alert(1)</script>\r\n");
  scratch.Write("disks/kwaad/GEWOON.TXT", "<img src=x onerror=alert(2)>\r\nen verder\r\n");
  // Raw inside a script element, as in a one-file page's data, this would end the script early.
  scratch.Write("disks/kwaad/a'b&c.TXT", "\"</script><!-- \r\n");
  for (const bool singleFile : {false, true}) {
    const std::string target = out + (singleFile ? "/kwaad.html" : "/kwaad");
    std::vector<std::string> args = {disk, target};
    if (singleFile) args.insert(args.begin(), "--single-file");
    const auto result = Qel(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto pages = singleFile ? std::vector<std::pair<std::string, std::string>>{{target, ScratchDir::ReadFile(target)}}
                                  : Pages(target);
    // Four pages are the index and one for each of the three articles; with --single-file there is
    // just the target itself.
    ASSERT_EQ(pages.size(), singleFile ? 1u : 4u);
    for (const auto& [path, page] : pages) {
      for (const char* raw : {"<script>alert", "<b>", "<i>", "<img", "</pre><script", "<!-- "}) {
        EXPECT_EQ(page.find(raw), std::string::npos) << path << " holds " << raw;
      }
      const bool index = path.ends_with("index.html") || singleFile;
      // Only the page's own scripts: the disk's list, the page's and the player's.
      EXPECT_EQ(Count(page, "<script"), index ? 3u : 0u) << path;
      EXPECT_EQ(Count(page, "</script"), index ? 3u : 0u) << path;
    }
    // The first page may be an article, so "qel-disk" tells whether it is the index, and if not
    // the index is read by name. For a one-file page the marker has to be there, since no
    // index.html lies below that target.
    const std::string index = pages.front().second.find("qel-disk") != std::string::npos ? pages.front().second
                              : ScratchDir::ReadFile(target + "/index.html");
    EXPECT_NE(index.find("<title>&lt;script&gt;alert(&quot;kop&quot;)&lt;/script&gt; &amp; Co</title>"), std::string::npos);
    EXPECT_NE(index.find("Titel met &lt;i&gt;opmaak&lt;/i&gt; &amp; &#39;quotes&#39;"), std::string::npos);
    EXPECT_NE(index.find("&lt;img src=x onerror=alert(2)&gt;"), std::string::npos) << "the first line is the title";
    EXPECT_NE(index.find("\"name\":\"\\u003Cb\\u003EVET.TXT\""), std::string::npos) << "the disk's list in JSON";
    if (!singleFile) {
      // The same name takes three forms: "_b_" in the article's file name, %3Cb%3E in the player's
      // URL, and unchanged for the copied file, which that URL decodes to.
      EXPECT_NE(index.find("href=\"articles/01-_b_VET.TXT.html\""), std::string::npos);
      EXPECT_NE(index.find("\"src\":\"disk/%3Cb%3EVET.TXT\""), std::string::npos);
      EXPECT_TRUE(fs::is_regular_file(target + "/disk/<b>VET.TXT"));
    }
  }
}

// The site carries glyphs made from its font: every page names that font,
// the VGA font of fonts-pc with its licence (CC BY-SA 4.0 asks it of works
// made from it), any other font by its file's name, made safe.
TEST_F(QelWeb, EveryPageNamesItsFont) {
  const std::string disk = scratch.MakeDir("disks/lettertype");
  scratch.Write("disks/lettertype/MENU.IDX", "A.TXT  Een artikel\r\n");
  scratch.Write("disks/lettertype/A.TXT", "Tekst\r\n");
  const std::string consoleFont = "/usr/share/consolefonts/default8x16.psf.gz";
  // The markup sits in the file's name, which is what the footer shows. The copy throws when the
  // console font is not installed, so the test depends on that package.
  const std::string ownFont = scratch.File("<b>eigen.psf.gz");
  fs::copy_file(consoleFont, ownFont);
  // The footer must hold credit and must not hold never. For the own font that also proves that
  // the CC BY-SA licence is not claimed for somebody else's font.
  struct Case {
    std::vector<std::string> font;
    const char* credit;
    const char* never;
  };
  const Case cases[] = {
      {{}, "licentie <a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">CC BY-SA 4.0</a>", "<b>"},
      {{"--font", ownFont}, "Lettertype: &lt;b&gt;eigen.psf.gz.", "CC BY-SA"},
  };
  int run = 0;
  for (const Case& c : cases) {
    const std::string target = out + "/site" + std::to_string(run++);
    std::vector<std::string> args = c.font;
    args.insert(args.end(), {disk, target});
    const auto result = Qel(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto pages = Pages(target);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& [path, page] : pages) {
      // Without a footer find gives npos, and substr would throw on it. The minimum makes the
      // footer empty instead, so the credit check fails with the page's path.
      const std::string footer = page.substr(std::min(page.find("<footer>"), page.size()));
      EXPECT_NE(footer.find(c.credit), std::string::npos) << path;
      EXPECT_EQ(footer.find(c.never), std::string::npos) << path;
    }
  }
}

TEST_F(QelWeb, ArticlePagesHoldTheTextInUtf8WithThePcsPicturesAsTavrexShowsIt) {
  const std::string disk = scratch.MakeDir("disks/tekst");
  scratch.Write("disks/tekst/MENU.IDX", "PC.TXT  Bytes van de PC\r\nWEG.TXT  Niet op de diskette\r\nUTF8.TXT  In UTF-8\r\n");
  // Each oddity has its counterpart below: byte 1 becomes a smiley, ESC a left arrow, \x82 and
  // \x85 become é and à, and \xC9\xCD\xBB a piece of double frame. A lone \n or \r ends a line as
  // \r\n does, 130 x's are cut to 128, and \x1a ends the text.
  scratch.Write("disks/tekst/PC.TXT",
                std::string("Regel\x01 een\r\n\x1b[31mrood\ntwee\rd\x82j\x85 vu\tTAB\r\n\xC9\xCD\xBB\r\n") +
                    std::string(130, 'x') + "\r\n\x1a na Ctrl-Z");
  // The literal is split after the byte order mark because "caf" consists of hex digits, which
  // would otherwise be read as part of \xBF.
  scratch.Write("disks/tekst/UTF8.TXT", "\xEF\xBB\xBF" "caf\xC3\xA9 \xE2\x82\xAC 5\n");
  ASSERT_EQ(Qel({disk, out + "/site"}).exitCode, 0);
  const std::string pcPage = ScratchDir::ReadFile(out + "/site/articles/01-PC.TXT.html");
  EXPECT_NE(pcPage.find("<pre><a id=\"L1\" href=\"../index.html#PC.TXT:1\" data-n=\"1\""), std::string::npos)
      << "every line has an anchor that opens the player there";
  // The empty line anchors are taken out so that the whole text can be compared as one block.
  const std::string pc = std::regex_replace(pcPage, std::regex("<a id=\"L[0-9]+\"[^>]*></a>"), "");
  EXPECT_NE(pc.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(pc.find("<pre>Regel\xE2\x98\xBA een\n\xE2\x86\x90[31mrood\ntwee\nd\xC3\xA9j\xC3\xA0 vu TAB\n"
                    "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n" + std::string(128, 'x') + "\n</pre>"),
            std::string::npos) << pc;
  EXPECT_NE(pc.find("1 regel ingekort tot 128 tekens"), std::string::npos);
  EXPECT_EQ(pc.find("na Ctrl-Z"), std::string::npos);
  // UTF8.TXT is third in the menu but gets number 02: the missing WEG.TXT uses up no number.
  const std::string utf8 =
      std::regex_replace(ScratchDir::ReadFile(out + "/site/articles/02-UTF8.TXT.html"), std::regex("<a id=[^>]*></a>"), "");
  const std::string index = ScratchDir::ReadFile(out + "/site/index.html");
  EXPECT_NE(index.find("<li>Niet op de diskette <small>WEG.TXT (ontbreekt op de diskette)</small></li>"), std::string::npos)
      << "an article the disk lacks is listed and marked, with no page and no link";
  EXPECT_EQ(index.find("href=\"articles/02-WEG.TXT"), std::string::npos);
  // The byte order mark is gone, é is kept because the PC's character set has it, and the euro
  // sign, which it lacks, becomes a question mark.
  EXPECT_NE(utf8.find("<pre>caf\xC3\xA9 ? 5\n</pre>"), std::string::npos) << utf8;
  // The disk's files are there byte for byte for the player.
  EXPECT_EQ(ScratchDir::ReadFile(out + "/site/disk/PC.TXT"), ScratchDir::ReadFile(disk + "/PC.TXT"));
}

TEST_F(QelWeb, AnAnsiPictureStandsInItsColoursAlsoInTheOneFilePage) {
  const std::string disk = scratch.MakeDir("disks/kunst");
  scratch.Write("disks/kunst/LOGO.ANS", test_support::ArtFile(test_support::ArtRows(5)));
  for (const bool oneFile : {false, true}) {
    std::vector<std::string> args = {disk, out + (oneFile ? "/kunst.html" : "/kunst")};
    if (oneFile) args.insert(args.begin(), "--single-file");
    ASSERT_EQ(Qel(args).exitCode, 0);
    const std::string page = ScratchDir::ReadFile(out + (oneFile ? "/kunst.html" : "/kunst/articles/01-LOGO.ANS.html"));
    EXPECT_NE(page.find(".f12 { color: #FF5555; }"), std::string::npos) << oneFile;
    EXPECT_NE(page.find("<pre class=\"qel-art\">"), std::string::npos) << oneFile;
    // The classes carry PC colour numbers, where red is 4, and not the ANSI numbering, where red
    // is 1.
    EXPECT_NE(page.find("<span class=\"f2 b4\">"), std::string::npos) << oneFile;  // row 2: green on red
    // U+2190 is how a text page shows ESC, so finding it before "[" would mean that a sequence was
    // printed instead of carried out.
    EXPECT_EQ(page.find("\u2190["), std::string::npos) << oneFile;
  }
}

TEST_F(QelWeb, TheTargetIsTakenOnlyWhereNothingOfTheUsersIsLost) {
  const std::string own = scratch.MakeDir("out/eigen");
  scratch.Write("out/eigen/mijn.txt", "van mij");
  auto refused = Qel({SAMPLE_DISK, own});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("bestaat al en is geen lege map"), std::string::npos) << refused.err;
  EXPECT_EQ(fs::directory_iterator(own)->path().filename(), "mijn.txt");

  const std::string site = scratch.MakeDir("out/site");
  ASSERT_EQ(Qel({SAMPLE_DISK, site}).exitCode, 0);
  EXPECT_TRUE(fs::is_regular_file(site + "/qel-player.wasm"));
  EXPECT_TRUE(fs::is_regular_file(site + "/font.psf"));
  // An earlier site is replaced whole, even by a smaller disk.
  const std::string small = scratch.MakeDir("disks/klein");
  scratch.Write("disks/klein/LEESMIJ.TXT", "Klein\r\n");
  // The trailing slash must still name the same site. R.ASC, from the sample disk, has to vanish,
  // since files left over from a bigger disk would mix two disks in one site.
  ASSERT_EQ(Qel({small, site + "/"}).exitCode, 0);
  EXPECT_FALSE(fs::exists(site + "/disk/R.ASC"));
  EXPECT_TRUE(fs::exists(site + "/disk/LEESMIJ.TXT"));
  // ... but not when something of the user's stands in it.
  scratch.Write("out/site/notities.txt", "van mij");
  // The refusal has to come before anything is removed: both the user's note and the earlier
  // site's files must still be there.
  EXPECT_EQ(Qel({SAMPLE_DISK, site}).exitCode, 2);
  EXPECT_TRUE(fs::exists(site + "/notities.txt"));
  EXPECT_TRUE(fs::exists(site + "/disk/LEESMIJ.TXT"));

  EXPECT_EQ(Qel({"--single-file", SAMPLE_DISK, own}).exitCode, 2);
  const auto single = Qel({"--single-file", SAMPLE_DISK, out + "/qel.html"});
  ASSERT_EQ(single.exitCode, 0) << single.err;
  const std::string page = ScratchDir::ReadFile(out + "/qel.html");
  // The player's JSON writes "src": with a colon, so this search hits just HTML attributes that
  // would load something.
  EXPECT_EQ(page.find("src=\""), std::string::npos) << "a one-file page fetches nothing";
  EXPECT_NE(page.find("\"wasm\":\""), std::string::npos);
  EXPECT_NE(page.find("<article id=\"a1\">"), std::string::npos) << "the articles' texts stand in it";
  // No staging folder is left beside any target.
  for (const auto& entry : fs::directory_iterator(out)) {
    // A name that starts with a dot is taken for a staging folder. This runs last, so it covers
    // the refused runs as well as the successful ones.
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }
}

TEST_F(QelWeb, AnImageIsReadAsQelReadsIt) {
  const std::string image = disks + "/QEL9109.IMA";
  // MakeFloppyImage returns an error text, so an empty string means success. The image holds the
  // sample folder's files, which lets MENU.IDX be compared byte for byte with its source.
  ASSERT_EQ(test_support::MakeFloppyImage(image, test_support::kFloppy1440, SAMPLE_DISK), "");
  ASSERT_EQ(Qel({image, out + "/qel9109"}).exitCode, 0);
  EXPECT_EQ(ScratchDir::ReadFile(out + "/qel9109/disk/MENU.IDX"), ScratchDir::ReadFile(std::string(SAMPLE_DISK) + "/MENU.IDX"));
  EXPECT_TRUE(fs::is_empty(tmp)) << "the private folder is gone";
}

TEST_F(QelWeb, WrongCallsAMissingFontAndAMissingPlayerAreToldAndWriteNothing) {
  const std::vector<std::string> before = scratch.Everything();
  EXPECT_NE(Qel({SAMPLE_DISK}).err.find("qel --web wil diskettes en een doel"), std::string::npos);
  // RunProcess is called directly because Qel would add --web, and its absence is the mistake
  // tested here.
  EXPECT_EQ(test_support::RunProcess({QEL_EXE, "--single-file", SAMPLE_DISK, out + "/x"}).exitCode, 2);
  const auto font = Qel({"--font", scratch.File("geen.ttf"), SAMPLE_DISK, out + "/site"});
  EXPECT_EQ(font.exitCode, 2);
  EXPECT_NE(font.err.find("geen.ttf"), std::string::npos) << font.err;
  EXPECT_EQ(scratch.Everything(), before);
  // A site writer without the player beside it.
  const std::string bin = scratch.MakeDir("bin");
  fs::copy_file(QEL_WEB_EXE, bin + "/qel-web");
  // The copied program changes the tree, so a new snapshot is needed before the last run.
  const std::vector<std::string> withQel = scratch.Everything();
  const auto lone = test_support::RunProcess({bin + "/qel-web", SAMPLE_DISK, out + "/site"}, out, {"TMPDIR=" + tmp});
  EXPECT_EQ(lone.exitCode, 2);
  EXPECT_NE(lone.err.find("de webspeler ontbreekt"), std::string::npos) << lone.err;
  EXPECT_NE(lone.err.find("apt-get install emscripten"), std::string::npos) << lone.err;
  EXPECT_EQ(scratch.Everything(), withQel);
}

}  // namespace
