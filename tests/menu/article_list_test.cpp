// Finding a disk's articles: from the index file, or from its text files.
#include "menu/article_list.hpp"

#include <gtest/gtest.h>

#include "tests/support/art_files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

// Titles and Names both keep the order of contents.articles, so comparing their results checks the
// order of the list along with its texts.
std::vector<std::string> Titles(const menu::DiskContents& contents) {
  std::vector<std::string> titles;
  for (const auto& a : contents.articles) titles.push_back(a.title);
  return titles;
}

std::vector<std::string> Names(const menu::DiskContents& contents) {
  std::vector<std::string> names;
  for (const auto& a : contents.articles) names.push_back(a.shownName);
  return names;
}

TEST(ReadDiskContents, TakesTheIndexInItsOrderFindingNamesWithoutRegardToCaseAndMarkingTheMissing) {
  test_support::ScratchDir disk;
  // The line with "*" gives the heading. Two names come without a title and with a backslash or
  // none, and MAP names a folder instead of a file.
  disk.Write("menu.idx",
             "* Nummer 2\r\nles3.txt  De les\r\nWEG.TXT  bestaat niet\r\nVOORWRD.TXT\r\nOOK\\WEG.TXT\r\nMAP\r\n");
  disk.Write("LES3.TXT", "LES 3\r\n");
  // The index gives no title for this file, so it comes from its first line that is not blank,
  // with the spaces around it taken off.
  disk.Write("VOORWRD.TXT", "\r\n   \t\r\n  Voorwoord  \r\nBeste lezer,\r\n");
  disk.Write("EXTRA.TXT", "niet in de index\r\n");
  disk.MakeDir("MAP");
  const auto contents = menu::ReadDiskContents(disk.Path());
  EXPECT_EQ(contents.heading, "Nummer 2");
  // A title is taken from the index, else from the file; a missing file without either gets its
  // bare name, so OOK\WEG.TXT is titled WEG.TXT.
  EXPECT_EQ(Titles(contents), (std::vector<std::string>{"De les", "bestaat niet", "Voorwoord", "WEG.TXT", "MAP"}));
  // les3.txt shows as it is spelled on the disk. The second WEG.TXT shows its folder, because the
  // first has the same name.
  EXPECT_EQ(Names(contents), (std::vector<std::string>{"LES3.TXT", "WEG.TXT", "VOORWRD.TXT", "OOK/WEG.TXT", "MAP"}));
  std::vector<bool> missing;
  for (const auto& a : contents.articles) missing.push_back(a.missing);
  // MAP exists but counts as missing, since a folder cannot be read as an article.
  EXPECT_EQ(missing, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(contents.articles[0].path, disk.File("LES3.TXT"));
}

TEST(ReadDiskContents, NamesSharedByArticlesInDifferentFoldersShowTheirFolders) {
  test_support::ScratchDir disk;
  disk.Write("KLOK.TXT", "De klok\r\n");
  disk.MakeDir("OUD");
  disk.Write("OUD/klok.txt", "De oude klok\r\n");
  disk.Write("OUD/LES.TXT", "Een les\r\n");
  // KLOK.TXT and klok.txt count as the same name despite their case, so the one in OUD shows its
  // folder; the other lies at the top and has none to show. LES.TXT is the sole one of its name
  // and stays bare.
  EXPECT_EQ(Names(menu::ReadDiskContents(disk.Path())), (std::vector<std::string>{"KLOK.TXT", "OUD/klok.txt", "LES.TXT"}));
  // From the index as well, for a file missing there too.
  disk.Write("MENU.IDX", "OUD\\LES.TXT\r\nNIEUW\\LES.TXT\r\n");
  // Both entries need their folder here, although NIEUW/LES.TXT does not exist: a missing article
  // takes part in the comparison too.
  EXPECT_EQ(Names(menu::ReadDiskContents(disk.Path())), (std::vector<std::string>{"OUD/LES.TXT", "NIEUW/LES.TXT"}));
}

TEST(ReadDiskContents, WithoutAnIndexListsTheTextFilesTopFolderFirst) {
  test_support::ScratchDir disk;
  disk.Write("R.ASC", "plaatje\r\n");
  disk.Write("rems.asc", "opmerkingen\r\n");
  disk.Write("MAIN.TBC", "MZ\x90");
  disk.Write("SPEL.EXE", "MZ\x90");
  // The explicit length of 12 keeps the two NUL bytes and what follows them; from a plain literal
  // the string would end after "Word".
  disk.Write("VERSLAG.DOC", std::string("Word\0\0binair", 12));
  disk.Write("leesmij", "Lees mij eerst\n");
  disk.Write("BBS.NFO", "\t\xC9\xCD\xCD BBS-lijst \xCD\xCD\xBB\r\n");
  // The bytes C3 A9 are an e with an acute accent in UTF-8, and the title must hold it as 82, its
  // byte in code page 437.
  disk.Write("CAFE.TXT", "Caf\xC3\xA9 de Diskette\n");
  // With nothing but blank lines there is no first line to take, so the file name becomes the
  // title.
  disk.Write("LEEG.TXT", "\r\n\r\n");
  disk.MakeDir("ARTIKEL");
  disk.Write("ARTIKEL/A.TXT", "Een artikel in een map\r\n");
  disk.Write("READ.ME", "Read me first\r\n");
  const auto contents = menu::ReadDiskContents(disk.Path());
  EXPECT_EQ(contents.heading, "");
  // The order ignores case, which puts leesmij between LEEG.TXT and READ.ME. A.TXT comes last
  // because it lies in a folder, and R.ASC and rems.asc are left out although they hold plain
  // text.
  EXPECT_EQ(Names(contents), (std::vector<std::string>{"BBS.NFO", "CAFE.TXT", "LEEG.TXT", "leesmij", "READ.ME", "A.TXT"}));
  EXPECT_EQ(Titles(contents), (std::vector<std::string>{"\xC9\xCD\xCD BBS-lijst \xCD\xCD\xBB", "Caf\x82 de Diskette",
                                                        "LEEG.TXT", "Lees mij eerst", "Read me first",
                                                        "Een artikel in een map"}));
}

TEST(ReadDiskContents, AnIndexWithoutExistingArticlesFallsBackToTheTextFiles) {
  test_support::ScratchDir disk;
  disk.Write("MENU.IDX", "WEG.TXT  bestaat niet\r\n");
  disk.Write("KLOK.TXT", "EEN KLOK\r\n");
  EXPECT_EQ(Titles(menu::ReadDiskContents(disk.Path())), (std::vector<std::string>{"EEN KLOK"}));
}

// ANSI pictures are listed whatever their names, titled by SAUCE (or their
// names: their first lines are escape sequences), from the index as well.
TEST(ReadDiskContents, ListsAnsiPicturesTitledBySauce) {
  test_support::ScratchDir disk;
  disk.Write("LOGO.ANS", test_support::ArtFile(test_support::ArtRows(3), 80, false, "Het QEL-logo"));
  disk.Write("KLEUR.NFO", "\x1B[1;33mGeel\x1B[0m\r\n");
  // The extension says nothing of a picture here; the escape sequences inside get it listed.
  disk.Write("PLAAT.BIN", "\x1B[0;31mZonder \x1B[1mnaam\x1B[0m van een tekst\r\n");
  disk.Write("TEKST.TXT", "Een tekst\r\n");
  // An escape sequence does not rescue a program: the file starts with "MZ" and stays off the
  // list.
  disk.Write("SPEL.EXE", std::string("MZ\0\0\x1B[0m", 8));
  const auto contents = menu::ReadDiskContents(disk.Path());
  EXPECT_EQ(Names(contents), (std::vector<std::string>{"KLEUR.NFO", "LOGO.ANS", "PLAAT.BIN", "TEKST.TXT"}));
  EXPECT_EQ(Titles(contents), (std::vector<std::string>{"KLEUR.NFO", "Het QEL-logo", "PLAAT.BIN", "Een tekst"}));
  disk.Write("MENU.IDX", "LOGO.ANS\r\nKLEUR.NFO  Geel\r\n");
  // A title in the index wins, as for KLEUR.NFO; LOGO.ANS has none there and keeps its SAUCE
  // title.
  EXPECT_EQ(Titles(menu::ReadDiskContents(disk.Path())), (std::vector<std::string>{"Het QEL-logo", "Geel"}));
}

TEST(FirstLineTitle, TheFirstNonBlankLineOfTheHeadInCodePage437) {
  const struct {
    std::string head;
    std::string title;
  } cases[] = {
      {"\r\n \t\r\n\tDe klok\t \r\nrest", "De klok"},
      {"Caf\x82 \xC4\xC4\n", "Caf\x82 \xC4\xC4"},               // code page 437 as it is
      {"\xEF\xBB\xBF" "Caf\xC3\xA9\n", "Caf\x82"},              // UTF-8 with a byte order mark
      {std::string(10, 'x') + "\xC3\xA9\xE2\x94", "xxxxxxxxxx\x82"},  // a head cut inside a character
      {"\x1A" "na Ctrl-Z\n", ""},
  };
  // In the cut head, E2 94 is the start of a three-byte character and is dropped, while the whole
  // C3 A9 before it is still converted. In the last case Ctrl-Z ends the text before any line, so
  // the title is empty.
  for (const auto& c : cases) EXPECT_EQ(menu::FirstLineTitle(c.head), c.title) << c.head;
}

TEST(ReadsAsText, TextByItsBytesProgramsAndDataNot) {
  std::string controls;
  // This makes 200 control characters without a single NUL, so the refusal has to come from their
  // number. The case with two hearts in a long line shows that a few are allowed.
  for (int i = 0; i < 20; ++i) controls += "\x01\x02\x03\x05\x06\x08\x0E\x10\x11\x12";
  const struct {
    std::string head;
    bool text;
  } cases[] = {
      {"Gewone tekst\r\n", true},
      {"", true},
      {"\t\xC9\xCD\xBB BBS \xBA\f\r\n", true},
      {"\x1B[1;33mQEL\x1B[0m\r\n\x1A" "SAUCE00" + std::string(40, '\0'), true},  // ANSI with its record
      {"\x03 Mijn lievelingsspel \x03" + std::string(60, '-') + "\r\n", true},    // a picture or two
      {"Caf\xC3\xA9\n", true},
      {std::string("MZ\x90\0\x03\0", 6), false},
      {"MZ\x90", false},  // a DOS program, however short
      {std::string("\x7F" "ELF\x02\x01\x01\0", 8), false},
      {"#!/bin/sh\nexec qel-menu\n", false},
      {std::string("Word\0\0binair", 12), false},
      {std::string("\x1A\x08OUD.TXT\0\0\0\0\0\0", 15), false},  // an ARC archive
      {"\x1A", false},
      {controls, false},
  };
  // Ctrl-Z ends what is judged, which is why the NULs of the record after it do no harm. At the
  // very start it counts against the file, as in the ARC archive and the lone byte. The shell
  // script is refused by its "#!", though it is all plain text.
  for (const auto& c : cases) EXPECT_EQ(menu::ReadsAsText(c.head), c.text) << c.head;
}

}  // namespace
