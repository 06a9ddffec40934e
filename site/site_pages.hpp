// The pages of a disk's site, as text: the disk's page with the player and
// the list of articles, and each article as a plain page of UTF-8 text with
// the PC's pictures in the site's VGA font (an ANSI picture's rows in their
// colours), an anchor on every line that opens the player at that line. Every text from the disk is escaped
// (platform/text/html_text); the player's resources are addressed (a served
// folder) or stand in the page itself (a one-file page, which also holds
// the articles' texts, since a page opened from a disk can fetch nothing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "site/article_text.hpp"

namespace site {

struct PageArticle {
  std::string name;   // its path on the disk, UTF-8
  std::string title;  // code page 437
  std::string link;   // "articles/01-NAME.html", or "#a01" in a one-file page; empty when missing
  bool missing = false;  // the index names it, but the disk lacks it: listed, marked, no page
  ArticleText text;
};

// The original a disk was read from, offered for download.
struct PageOriginal {
  std::string name;    // UTF-8, as the user named it
  std::string href;    // its address beside the page
  std::uint64_t size = 0;
  std::string date;    // its modification time, YYYY-MM-DD
  std::string sha256;  // in hex
};

struct PageDisk {
  std::string heading;    // code page 437; empty when the disk names itself nowhere
  std::string diskName;   // UTF-8: the name the disk was given by (its volume label, else its file's name)
  std::string generator;  // the program that wrote the site, with its version
  std::string fontCredit; // HTML: the line that names the font (FontCredit); empty: none
  std::string base;       // from the disk's page to the site's shared files: "" or "../"
  std::string collection; // UTF-8: the collection's title when the disk stands in one, else empty
  PageOriginal original;  // name empty: not offered
  std::vector<PageArticle> articles;
};

// The player's parts as the index takes them.
struct PlayerParts {
  std::string diskJson;  // what the page's script loads (player_page.js)
  // Empty in a served folder: the files stand beside the page. In a
  // one-file page: their texts.
  std::string pageStyle, pageScript, playerScript;
  std::string icon;  // in a one-file page: the icon as a data: address; empty: none
};

// The site's shared files the pages name.
inline constexpr const char* kFaviconFile = "favicon.png";
inline constexpr const char* kWebFontFile = "qel-vga.ttf";

// The disk's name on its pages: its heading, else the name it was given by (UTF-8, unescaped).
std::string DiskTitle(const PageDisk& disk);

// The fragment of the disk page's address that opens the player at an
// article's line: "NAME:LINE", the name percent-encoded.
std::string PlayerFragment(const std::string& articleName, int line);

std::string IndexPage(const PageDisk& disk, const PlayerParts& player);
std::string ArticlePage(const PageDisk& disk, const PageArticle& article);

// The <head> every page of a site shares: title, description, the icon's
// address (empty: none), style.
std::string PageHead(const std::string& title, const std::string& description, const std::string& icon,
                     const std::string& style);

}  // namespace site
