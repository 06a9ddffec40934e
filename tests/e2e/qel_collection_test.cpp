// qel --web over many disks, run as a user runs it from a shell: a
// collection of disks of every kind (a folder, a floppy image, a ZIP, ARJ,
// LZH and ARC archives) and a bad one becomes one site with one player,
// every disk's and article's page present and linked, the records and the
// sitemap; the bad disk is told (its name, why), left out, and exit code 1
// says so. A rebuild after one disk changed rewrites that disk alone; a
// disk no longer listed goes (the search index adds a recent part); a folder of disks and a list of names are
// collections too; a collection never writes over what is not its own.
// qel --png and tavrex --png draw the first screen as the site's pictures.
// ANSI pictures stand as pictures: an art disk's thumbnail is its first
// picture, an article that is a picture has a page in its colours.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>

#include "site/packed_text.hpp"
#include "tests/support/art_files.hpp"
#include "tests/support/disk_fixtures.hpp"
#include "tests/support/png_reading.hpp"
#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

constexpr const char* kKinds[] = {"MAP", "BEELD.IMA", "ZIP.ZIP", "ARJ.ARJ", "LZH.LZH", "ARC.ARC"};

class QelCollection : public ::testing::Test {
 protected:
  QelCollection() {
    tmp = scratch.MakeDir("tmp");
    disks = scratch.MakeDir("disks");
    const std::string letters = "abcdef";
    for (std::size_t i = 0; i < std::size(kKinds); ++i) MakeDisk(kKinds[i], "woord" + letters.substr(i, 1));
    scratch.Write("disks/STUK.IMA", std::string(4000, '\x5A'));
  }

  // A disk of the kind its name tells, its heading and its article naming word.
  void MakeDisk(const std::string& name, const std::string& word) {
    const std::string folder = scratch.MakeDir("bron-" + name);
    scratch.Write("bron-" + name + "/MENU.IDX", "* Diskette " + word + "\r\nEIGEN.TXT  Eigen artikel\r\nWEG.TXT  Ontbreekt\r\n");
    scratch.Write("bron-" + name + "/EIGEN.TXT", "Titel\r\nHier staat " + word + ".\r\n\xC9\xCD\xBB\r\n");
    const std::string path = disks + "/" + name;
    std::string error;
    if (name == "MAP") fs::copy(folder, path);
    else if (name.ends_with(".IMA")) error = test_support::MakeFloppyImage(path, test_support::kFloppy1440, folder);
    else if (name.ends_with(".ZIP")) error = test_support::MakeZip(path, folder);
    else if (name.ends_with(".ARJ")) error = test_support::MakeArchive(test_support::Archiver::Arj, path, folder);
    else if (name.ends_with(".LZH")) error = test_support::MakeArchive(test_support::Archiver::Lha, path, folder);
    else error = test_support::MakeArchive(test_support::Archiver::Arc, path, folder);
    ASSERT_EQ(error, "") << name;
  }

  std::vector<std::string> AllDisks() const {
    std::vector<std::string> all;
    for (const char* kind : kKinds) all.push_back(disks + "/" + kind);
    return all;
  }

  test_support::ProcessResult Qel(std::vector<std::string> args) {
    args.insert(args.begin(), {QEL_EXE, "--web"});
    return test_support::RunProcess(args, scratch.Path(), {"TMPDIR=" + tmp});
  }

  // Every file below folder with its inode and modification time.
  static std::map<std::string, std::pair<ino_t, std::int64_t>> Files(const std::string& folder) {
    std::map<std::string, std::pair<ino_t, std::int64_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      struct stat info {};
      if (entry.is_regular_file() && stat(entry.path().c_str(), &info) == 0) {
        files[entry.path().lexically_relative(folder).string()] = {info.st_ino, info.st_mtim.tv_nsec + info.st_mtim.tv_sec * 1000000000LL};
      }
    }
    return files;
  }

  static std::vector<std::string> Links(const std::string& page) {
    std::vector<std::string> links;
    const std::regex href("href=\"([^\"#]+)");
    for (std::sregex_iterator it(page.begin(), page.end(), href), end; it != end; ++it) links.push_back((*it)[1]);
    return links;
  }

  ScratchDir scratch;
  std::string tmp, disks;
};

TEST_F(QelCollection, EveryKindBecomesOneSiteTheBadDiskToldAndLeftOut) {
  std::vector<std::string> args = AllDisks();
  args.insert(args.begin() + 2, disks + "/STUK.IMA");
  args.push_back(scratch.File("site"));
  const auto result = Qel(args);
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_NE(result.err.find("STUK.IMA: dat is geen diskette die qel kent"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("(weggelaten)"), std::string::npos);
  EXPECT_NE(result.err.find("6 diskettes"), std::string::npos) << "not on a terminal: the summary alone";
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
  const std::string site = scratch.File("site");
  std::size_t players = 0;
  for (const auto& [path, _] : Files(site)) players += fs::path(path).filename() == "qel-player.wasm" ? 1 : 0;
  EXPECT_EQ(players, 1u) << "one player for the whole collection";
  const std::string collection = ScratchDir::ReadFile(site + "/index.html");
  EXPECT_NE(collection.find("CC BY-SA 4.0</a>"), std::string::npos) << "the page names the VGA font's licence";
  const std::vector<std::string> cards = Links(collection);
  for (const std::string slug : {"MAP", "BEELD", "ZIP", "ARJ", "LZH", "ARC"}) {
    const std::string disk = site + "/" + slug;
    EXPECT_NE(std::find(cards.begin(), cards.end(), slug + "/index.html"), cards.end()) << slug;
    const std::string page = ScratchDir::ReadFile(disk + "/index.html");
    ASSERT_FALSE(page.empty()) << slug;
    EXPECT_NE(page.find("src=\"../qel-player.js\""), std::string::npos);
    EXPECT_NE(page.find("WEG.TXT (ontbreekt op de diskette)"), std::string::npos) << "listed and marked";
    for (const std::string& link : Links(page)) {
      if (link.starts_with("articles/") || link == "../index.html") {
        EXPECT_TRUE(fs::exists(disk + "/" + link)) << slug << " " << link;
      }
    }
    EXPECT_TRUE(fs::exists(disk + "/articles/01-EIGEN.TXT.html")) << slug;
    EXPECT_EQ(ScratchDir::ReadFile(disk + "/thumbnail.png").substr(1, 3), "PNG") << slug;
    const std::string record = ScratchDir::ReadFile(disk + "/disk.json");
    EXPECT_NE(record.find("\"title\": \"Diskette woord"), std::string::npos) << record;
    EXPECT_NE(record.find("\"sha256\": \""), std::string::npos);
    EXPECT_NE(ScratchDir::ReadFile(site + "/sitemap.xml").find("/" + slug + "/articles/01-EIGEN.TXT.html"),
              std::string::npos);
  }
  EXPECT_FALSE(fs::exists(site + "/STUK")) << "the bad disk has no folder";
  // The image's original beside its pages, with its digest on the page and in the record.
  const auto digest = test_support::RunProcess({"sha256sum", disks + "/BEELD.IMA"});
  EXPECT_EQ(ScratchDir::ReadFile(site + "/BEELD/BEELD.IMA"), ScratchDir::ReadFile(disks + "/BEELD.IMA"));
  EXPECT_NE(ScratchDir::ReadFile(site + "/BEELD/index.html").find(digest.out.substr(0, 64)), std::string::npos);
  EXPECT_NE(ScratchDir::ReadFile(site + "/collection.json").find(digest.out.substr(0, 64)), std::string::npos);
  EXPECT_TRUE(fs::is_empty(tmp)) << "every private folder is gone";
}

TEST_F(QelCollection, ARebuildRewritesOnlyWhatChanged) {
  std::vector<std::string> args = AllDisks();
  args.push_back(scratch.File("site"));
  ASSERT_EQ(Qel(args).exitCode, 0);
  const auto before = Files(scratch.File("site"));
  // The same again: nothing at all is written.
  ASSERT_EQ(Qel(args).exitCode, 0);
  EXPECT_EQ(Files(scratch.File("site")), before);
  // The ZIP changes; the image is touched but keeps its bytes.
  scratch.Write("bron-ZIP.ZIP/EIGEN.TXT", "Titel\r\nNu staat hier iets anders.\r\n");
  fs::remove(disks + "/ZIP.ZIP");
  ASSERT_EQ(test_support::MakeZip(disks + "/ZIP.ZIP", scratch.File("bron-ZIP.ZIP")), "");
  fs::last_write_time(disks + "/BEELD.IMA", fs::file_time_type::clock::now());
  ASSERT_EQ(Qel(args).exitCode, 0);
  const auto after = Files(scratch.File("site"));
  for (const auto& [path, stamp] : before) {
    const bool zip = path.starts_with("ZIP/");
    const bool shared = path.find('/') == std::string::npos || path.starts_with("search/");
    const bool record = path == "BEELD/disk.json";
    if (zip) {
      EXPECT_NE(after.at(path), stamp) << path << " is rewritten";
    } else if (!shared && !record) {
      EXPECT_EQ(after.at(path), stamp) << path << " stays as it was";
    }
  }
  EXPECT_NE(ScratchDir::ReadFile(scratch.File("site/ZIP/articles/01-EIGEN.TXT.html")).find("iets anders"), std::string::npos);
  // What a stopped build left (its work folders and files) is taken for work and goes.
  scratch.MakeDir("site/.ZIP.qel-new");
  scratch.Write("site/.index.html.qel-new", "half");
  // A disk no longer listed goes, its words with it.
  args.erase(args.begin());
  ASSERT_EQ(Qel(args).exitCode, 0);
  EXPECT_FALSE(fs::exists(scratch.File("site/MAP")));
  EXPECT_FALSE(fs::exists(scratch.File("site/.ZIP.qel-new")));
  EXPECT_FALSE(fs::exists(scratch.File("site/.index.html.qel-new")));
  EXPECT_EQ(ScratchDir::ReadFile(scratch.File("site/index.html")).find("MAP/index.html"), std::string::npos);
  // The base keeps its words; the page drops the places of the disks the recent part renews.
  const std::string page = ScratchDir::ReadFile(scratch.File("site/index.html"));
  EXPECT_EQ(page.find("data-renewed=\"\""), std::string::npos) << "the disks gone and rebuilt are named";
  std::string search;  // the recent part's texts, unpacked
  for (const auto& entry : fs::recursive_directory_iterator(scratch.File("site/search/r"))) {
    if (!entry.is_regular_file()) continue;
    const std::string file = ScratchDir::ReadFile(entry.path());
    const std::size_t start = file.find("\n\"") + 2;
    search += site::UnpackedText(file.substr(start, file.rfind("\")") - start)).value_or("?");
  }
  EXPECT_EQ(search.find("woorda"), std::string::npos);
  EXPECT_NE(search.find("anders"), std::string::npos) << "the changed disk's words are in the recent part";
}

TEST_F(QelCollection, AFolderOfDisksAndAListOfNamesAreCollections) {
  // What is no disk by its content (STUK.IMA) is no disk of the folder, as a LEESMIJ beside them is not.
  const auto folder = Qel({disks, scratch.File("uit-map")});
  EXPECT_EQ(folder.exitCode, 0) << folder.err;
  EXPECT_FALSE(fs::exists(scratch.File("uit-map/STUK")));
  for (const std::string slug : {"BEELD", "ZIP", "ARJ", "LZH", "ARC"}) {
    EXPECT_TRUE(fs::exists(scratch.File("uit-map/" + slug + "/index.html"))) << slug;
  }
  std::string list;
  for (const std::string& disk : {disks + "/ZIP.ZIP", disks + "/LZH.LZH"}) list += disk + '\0';
  scratch.Write("lijst", list);
  ASSERT_EQ(Qel({"-0", "--from", scratch.File("lijst"), "-j", "1", scratch.File("uit-lijst")}).exitCode, 0);
  EXPECT_TRUE(fs::exists(scratch.File("uit-lijst/ZIP/index.html")));
  EXPECT_TRUE(fs::exists(scratch.File("uit-lijst/LZH/index.html")));
  EXPECT_FALSE(fs::exists(scratch.File("uit-lijst/BEELD")));
  // Nothing of the user's is written over.
  scratch.Write("uit-lijst/mijn.txt", "van mij");
  const auto refused = Qel({"--from", scratch.File("lijst"), "-0", scratch.File("uit-lijst")});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("mijn.txt"), std::string::npos) << refused.err;
  EXPECT_TRUE(fs::exists(scratch.File("uit-lijst/ZIP/index.html")));
}

TEST_F(QelCollection, PngDrawsTheFirstScreenAsTheThumbnails) {
  ASSERT_EQ(Qel({disks + "/BEELD.IMA", disks + "/ZIP.ZIP", scratch.File("site")}).exitCode, 0);
  const auto png = test_support::RunProcess({QEL_EXE, "--png", disks + "/BEELD.IMA", scratch.File("beeld.png")}, {},
                                            {"TMPDIR=" + tmp});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  EXPECT_EQ(ScratchDir::ReadFile(scratch.File("beeld.png")), ScratchDir::ReadFile(scratch.File("site/BEELD/thumbnail.png")));
  const auto text = test_support::RunProcess({TAVREX_EXE, "--png", scratch.File("bron-MAP/EIGEN.TXT"), scratch.File("t.png")});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(ScratchDir::ReadFile(scratch.File("t.png")).substr(1, 3), "PNG");
  const auto piped = test_support::RunProcess({TAVREX_EXE, "--png", scratch.File("bron-MAP/EIGEN.TXT")});
  EXPECT_EQ(piped.out, ScratchDir::ReadFile(scratch.File("t.png"))) << "without a name, on standard output";
  const auto missing = test_support::RunProcess({TAVREX_EXE, "--png", scratch.File("weg.txt"), scratch.File("w.png")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(fs::exists(scratch.File("w.png")));
}

// A disk of ANSI pictures (no intro, so its first screen would be its
// list): its thumbnail is its first picture as the art view shows it, qel
// --png draws the same, and the picture's page holds its rows in their
// colours, an anchor a row, no escape of the file among them.
TEST_F(QelCollection, AnArtDiskShowsItsPicturesAsPictures) {
  const std::string art = scratch.MakeDir("disks/KUNST");
  scratch.Write("disks/KUNST/LOGO.ANS", test_support::ArtFile(test_support::ArtRows(30), 80, false, "Het logo"));
  scratch.Write("disks/KUNST/KLOK.TXT", "EEN KLOK\r\n");
  ASSERT_EQ(Qel({art, disks + "/ZIP.ZIP", scratch.File("site")}).exitCode, 0);
  int width = 0, height = 0;
  const std::vector<std::uint32_t> thumbnail =
      test_support::ReadPng(scratch.File("site/KUNST/thumbnail.png"), width, height);
  ASSERT_EQ(width, 720);
  ASSERT_EQ(height, 400);
  EXPECT_EQ(thumbnail[static_cast<std::size_t>(8 * width + 4)], 0xFFAA0000u) << "the red block the picture begins with";
  const auto png = test_support::RunProcess({QEL_EXE, "--png", art, scratch.File("kunst.png")}, {}, {"TMPDIR=" + tmp});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  EXPECT_EQ(ScratchDir::ReadFile(scratch.File("kunst.png")),
            ScratchDir::ReadFile(scratch.File("site/KUNST/thumbnail.png")));
  std::string page;
  for (const auto& entry : fs::directory_iterator(scratch.File("site/KUNST/articles"))) {
    if (entry.path().filename().string().find("LOGO.ANS") != std::string::npos)
      page = ScratchDir::ReadFile(entry.path());
  }
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("<pre class=\"qel-art\"><a id=\"L1\""), std::string::npos);
  EXPECT_NE(page.find("<a id=\"L30\""), std::string::npos) << "an anchor a row";
  EXPECT_NE(page.find(".f12 { color: #FF5555; }"), std::string::npos);
  EXPECT_NE(page.find("<span class=\"f4 b4\">\u2588\u2584\u2580\u2591\u2592\u2593 Rij 1 </span>"), std::string::npos);
  EXPECT_EQ(page.find("\u2190["), std::string::npos) << "no escape shown as text";
}

}  // namespace
