// lsar's listing as qel reads it: every entry with its kind, an archive read
// half or behind a password, and what is no listing at all.
#include "launcher/lsar_listing.hpp"

#include <gtest/gtest.h>

namespace {

// The JSON that lsar prints is given to ParseLsarListing as text, without running lsar. Out comes
// one listing, with the format's name, marks for the archive as a whole and the entries in their
// order, or no value at all. This sample covers the kinds of entry; the second test brings its own
// short texts for the marks and the refusals.
constexpr const char* kLsarListing = R"({
  "lsarFormatVersion": 2,
  "lsarContents": [
    {"XADFileName": "R.ASC", "XADFileSize": 7, "XADIndex": 0, "LHAOS": 0},
    {"XADFileName": "SUB", "XADCompressionName": "-lhd-", "XADFileSize": 0, "XADIsDirectory": 1},
    {"XADFileName": "SUB/LES.TXT", "XADFileSize": 30000},
    {"XADFileName": "LINK|/etc/passwd", "XADIsDirectory": 1, "XADIsLink": 1},
    {"XADFileName": "\u001b]0;X\u0007.TXT", "XADFileSize": 1, "XADIsEncrypted": 1}
  ],
  "lsarEncoding": "IBM437",
  "lsarFormatName": "LZH",
  "lsarProperties": {"XADArchiveName": "/dev/fd/3", "XADVolumes": ["/dev/fd/3"]}
})";

TEST(ParseLsarListing, ReadsEveryEntryWithItsKind) {
  const auto listing = launcher::ParseLsarListing(kLsarListing);
  ASSERT_TRUE(listing.has_value());
  EXPECT_EQ(listing->format, "LZH");
  EXPECT_TRUE(listing->complete);
  // One locked entry does not lock the archive: entry 4 has a mark of its own, while this one
  // comes from lsarProperties.
  EXPECT_FALSE(listing->encrypted);
  ASSERT_EQ(listing->entries.size(), 5u);
  EXPECT_EQ(listing->entries[0].name, "R.ASC");
  EXPECT_EQ(listing->entries[0].size, 7u);
  EXPECT_TRUE(listing->entries[1].directory);
  EXPECT_EQ(listing->entries[2].size, 30000u);
  // This entry is marked as a folder as well and has no size, yet it must be known as a link.
  EXPECT_TRUE(listing->entries[3].link);
  EXPECT_EQ(listing->entries[4].name, "\x1b]0;X\a.TXT");
  EXPECT_TRUE(listing->entries[4].encrypted);
}

TEST(ParseLsarListing, TellsAnArchiveReadHalfOrBehindAPasswordAndRefusesWhatIsNoListing) {
  const auto half = launcher::ParseLsarListing(
      R"({"lsarContents": [{"XADFileName": "R.ASC", "XADFileSize": 7}], "lsarError": 2, "lsarFormatName": "ARJ"})");
  ASSERT_TRUE(half.has_value());
  // An lsarError leaves the listing readable, but marks it as not complete.
  EXPECT_FALSE(half->complete);
  const auto locked = launcher::ParseLsarListing(R"({"lsarContents": [], "lsarProperties": {"XADIsEncrypted": 1}})");
  ASSERT_TRUE(locked.has_value());
  EXPECT_TRUE(locked->encrypted);
  // One wrong entry refuses the whole listing: a missing name, a negative or missing size of a
  // file, or a mark that is text where a number belongs.
  for (const char* bad : {"", "Archive parsing failed!", "[1, 2]", R"({"lsarContents": {}})",
                          R"({"lsarContents": [{"XADFileSize": 7}]})",
                          R"({"lsarContents": [{"XADFileName": "A", "XADFileSize": -7}]})",
                          R"({"lsarContents": [{"XADFileName": "A"}]})",
                          R"({"lsarContents": [{"XADFileName": "A", "XADFileSize": 1, "XADIsLink": "ja"}]})"}) {
    EXPECT_FALSE(launcher::ParseLsarListing(bad).has_value()) << bad;
  }
}

}  // namespace
