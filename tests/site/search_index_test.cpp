// The collection's search index: words as the page folds what is typed
// (accents dropped, small letters, code page 437 read as its glyphs), the
// first line of each word in an article, the cap of words a page gives;
// the index written as its shards and read back the same, a disk taken
// out of it; a word with many places in a file of its own.
#include "site/search_index.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_dir.hpp"

namespace {

std::vector<std::string> Words(const std::vector<site::WordPlace>& places) {
  std::vector<std::string> words;
  for (const auto& p : places) words.push_back(p.word + ":" + std::to_string(p.line));
  return words;
}

TEST(SearchWords, AreFoldedAsTheUserReadsThemWithTheirFirstLine) {
  const std::vector<std::string> lines = {"De financi\x89le STEUN, \x82\x82n keer!", "Steun 1991 \xE1\xE2 x \xAB\xC4\xC4",
                                          "\x8E\x9A\x90 \x92 \xE4 ab\x01" "cd"};
  EXPECT_EQ(Words(site::ArticleWords(lines, 100)),
            (std::vector<std::string>{"de:1", "financiele:1", "steun:1", "een:1", "keer:1", "1991:2", "ßγ:2",
                                      "aue:3", "ab:3", "cd:3"}));
  EXPECT_EQ(site::ArticleWords(lines, 2).size(), 2u) << "a page gives the index a capped number of words";
  EXPECT_EQ(site::FoldedLetter(0xC4), "") << "line drawing is no letter";
  EXPECT_EQ(site::FoldedLetter(0xAB), "½") << "a fraction is a digit to Unicode";
}

std::map<std::string, std::optional<std::string>> WriteOut(const site::SearchIndex& index, const std::string& folder, int& shards) {
  const auto files = index.Files(site::IndexPart::Base, shards);
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
    std::ofstream(folder + "/" + name) << text.value();
  }
  return files;
}

TEST(SearchIndex, IsReadBackFromItsOwnFilesAndLosesADiskWhole) {
  test_support::ScratchDir scratch;
  site::SearchIndex index;
  index.AddArticle(1, 0, {{"zeppelin", 3}, {"de", 1}});
  index.AddArticle(2, 4, {{"de", 7}});
  for (int article = 0; article < 2000; ++article) index.AddArticle(3, article, {{"vaak", article + 1}});
  int shards = 0;
  const auto files = WriteOut(index, scratch.Path() + "/a", shards);
  // "vaak" has more places than a shard should carry: a file of its own, named in its shard.
  ASSERT_EQ(files.count("w/" + [] {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", site::WordHash("vaak"));
    return std::string(hex);
  }() + ".js"), 1u);
  site::SearchIndex again;
  ASSERT_TRUE(again.Read(scratch.Path() + "/a", site::IndexPart::Base));
  int shardsAgain = 0;
  // Read back, every file is the one the site holds: nothing to write.
  for (const auto& [name, text] : again.Files(site::IndexPart::Base, shardsAgain)) EXPECT_FALSE(text.has_value()) << name;
  EXPECT_EQ(again.Files(site::IndexPart::Base, shardsAgain).size(), files.size());
  again.RemoveDisks({3, 1});
  site::SearchIndex only2;
  only2.AddArticle(2, 4, {{"de", 7}});
  const auto left = again.Files(site::IndexPart::Base, shardsAgain);
  const auto fresh = only2.Files(site::IndexPart::Base, shards);
  ASSERT_EQ(left.size(), fresh.size());
  for (const auto& [name, text] : fresh) EXPECT_EQ(left.at(name), text) << name;
}

TEST(SearchIndex, ARecentPartStandsInShardsOfItsOwn) {
  test_support::ScratchDir scratch;
  site::SearchIndex recent;
  recent.AddArticle(7, 1, {{"nieuw", 2}});
  int shards = 0;
  const auto files = WriteOut(recent, scratch.Path(), shards);
  // Written as the recent part, it is read back as that part only.
  std::map<std::string, std::optional<std::string>> asRecent;
  for (const auto& [name, text] : recent.Files(site::IndexPart::Recent, shards)) asRecent[name] = text;
  ASSERT_EQ(asRecent.size(), 1u);
  EXPECT_TRUE(asRecent.begin()->first.starts_with("r/"));
  site::SearchIndex base;
  base.AddArticle(3, 0, {{"oud", 1}});
  base.Merge(recent);
  EXPECT_GT(base.PlainBytes(), recent.PlainBytes());
  (void)files;
}

}  // namespace
