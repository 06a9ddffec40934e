// The pages of a disk's site, as text: the index with the player and the
// list of articles, and each article as a plain page of UTF-8 text with the
// PC's pictures. Every text from the disk is escaped (platform/text/
// html_text); the player's resources are addressed (a served folder) or
// stand in the page itself (a one-file page, which also holds the articles'
// texts, since a page opened from a disk can fetch nothing).
#pragma once

#include <string>
#include <vector>

#include "site/article_text.hpp"

namespace site {

struct PageArticle {
  std::string name;   // its path on the disk, UTF-8
  std::string title;  // code page 437
  std::string link;   // "articles/01-NAME.html", or "#a01" in a one-file page
  ArticleText text;
};

struct PageDisk {
  std::string heading;    // code page 437; empty when the disk names itself nowhere
  std::string diskName;   // UTF-8: the name the disk was given by
  std::string generator;  // the program that wrote the site, with its version
  std::vector<PageArticle> articles;
};

// The player's parts as the index takes them.
struct PlayerParts {
  std::string diskJson;  // what the page's script loads (player_page.js)
  // Empty in a served folder: the files stand beside the page. In a
  // one-file page: their texts.
  std::string pageStyle, pageScript, playerScript;
};

// The disk's name on its pages: its heading, else the name it was given by (UTF-8, unescaped).
std::string DiskTitle(const PageDisk& disk);

std::string IndexPage(const PageDisk& disk, const PlayerParts& player);
std::string ArticlePage(const PageDisk& disk, const PageArticle& article);

}  // namespace site
