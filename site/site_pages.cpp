// The pages, top to bottom as a browser reads them. Text that stands in a
// <script> or <style> element of the one-file page cannot end it: the
// sequences that would ("</script", "<!--") are written in the equivalent
// escaped form.
#include "site/site_pages.hpp"

#include <algorithm>

#include "art/art_html.hpp"
#include "launcher/report.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/html_text.hpp"
#include "site/texts.hpp"
#include "site/web_font.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

// The font's credit as a footer's paragraph, or nothing.
std::string FontLine(const PageDisk& disk) {
  return disk.fontCredit.empty() ? std::string() : "<p>" + disk.fontCredit + "</p>";
}

// The result is not escaped: whoever puts it into a page does that. The cast matters where char is
// signed, since bytes from 0x80 up would otherwise be negative.
std::string Cp437AsUtf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += platform::GlyphUtf8(static_cast<unsigned char>(c));
  return out;
}

// text with every "</" + tag (any case) as "<\/" + tag, and "<!--" as "<\!--".
std::string InElement(std::string_view text, std::string_view tag) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The last test keeps the comparison of the tag inside the text: for "script" eight characters
    // must remain, counted from the "<".
    if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '/' && i + 2 + tag.size() <= text.size()) {
      bool same = true;
      for (std::size_t j = 0; j < tag.size() && same; ++j) {
        // Setting bit 0x20 turns S (0x53) into s (0x73), so tag itself must be given in lower
        // case.
        same = (text[i + 2 + j] | 0x20) == tag[j];
      }
      if (same) {
        out += "<\\/";
        // With the loop's own step this passes the "<" and the "/"; the tag's letters then follow
        // unchanged, in the case they had.
        ++i;
        continue;
      }
    }
    // compare takes at most what remains, so a text that ends in "<!-" is no match and is copied
    // as it stands.
    if (text.compare(i, 4, "<!--") == 0) {
      out += "<\\!--";
      i += 3;
      continue;
    }
    out += text[i];
  }
  return out;
}

// An article's title on a page: its own, else its name.
std::string TitleHtml(const PageArticle& article) {
  // The two need different calls: the title is in code page 437, the name already in UTF-8.
  return article.title.empty() ? platform::HtmlEscaped(article.name) : platform::Cp437AsHtml(article.title);
}

std::string ArticleList(const PageDisk& disk) {
  std::string out = "<nav aria-labelledby=\"qel-articles\">\n<h2 id=\"qel-articles\">" +
                    std::string(kArticlesHeading) + "</h2>\n";
  if (disk.articles.empty()) return out + "<p>" + std::string(kNoArticles) + "</p>\n</nav>\n";
  out += "<ul>\n";
  for (const PageArticle& article : disk.articles) {
    if (article.missing) {
      out += "<li>" + TitleHtml(article) + " <small>" + platform::HtmlEscaped(article.name) + " " +
             std::string(kMissingArticle) + "</small></li>\n";
      continue;
    }
    out += "<li><a href=\"" + platform::HtmlEscaped(article.link) + "\">" +
           TitleHtml(article) + "</a> <small>" +
           platform::HtmlEscaped(article.name) + "</small></li>\n";
  }
  return out + "</ul>\n</nav>\n";
}

// The original to download, with what tells it is the same.
std::string OriginalBlock(const PageOriginal& original) {
  if (original.name.empty()) return {};
  return "<section aria-labelledby=\"qel-original\">\n<h2 id=\"qel-original\">" + std::string(kOriginalHeading) +
         "</h2>\n<p><a href=\"" + platform::HtmlEscaped(original.href) + "\" download>" +
         platform::HtmlEscaped(original.name) + "</a> (" + std::to_string(original.size) + " bytes, " +
         platform::HtmlEscaped(original.date) + ")</p>\n<p>SHA-256: <code>" + original.sha256 + "</code></p>\n</section>\n";
}

// The anchor of line n of an article's own page, which opens the player at that line.
std::string LineAnchor(const PageArticle& article, int n) {
  const std::string number = std::to_string(n);
  return "<a id=\"L" + number + "\" href=\"../index.html#" + platform::HtmlEscaped(PlayerFragment(article.name, n)) +
         "\" data-n=\"" + number + "\" aria-label=\"" + std::string(kLineLinkLabel) + " " + number + "\"></a>";
}

// The text; with anchors (an article's own page) every line has one, which
// opens the player at that line. An ANSI picture's rows stand in their
// colours (art/art_html), a row a line.
std::string ArticleBody(const PageArticle& article, bool anchors) {
  if (!article.text.readable) return "<p>" + std::string(kUnreadableArticle) + "</p>\n";
  std::string out;
  const std::string notice = reading::LoadNotice(article.text.report);
  if (!notice.empty()) out += "<p class=\"qel-cut\">" + platform::Cp437AsHtml(notice) + "</p>\n";
  const std::optional<art::ArtPicture>& picture = article.text.picture;
  out += picture ? "<pre class=\"qel-art\">" : "<pre>";
  int number = 0;
  for (const std::string& line : article.text.lines) {
    ++number;
    if (anchors) out += LineAnchor(article, number);
    out += (picture ? art::ArtRowHtml(*picture, number) : platform::Cp437AsHtml(line)) + "\n";
  }
  return out + "</pre>\n";
}

// The style of the pictures' rows, where a page holds a picture.
std::string PictureStyle(bool anyPicture) {
  if (!anyPicture) return {};
  return ".qel-art { background: #000; color: #aaa; }\n" + art::ArtStyleRules();
}

bool AnyPicture(const PageDisk& disk) {
  return std::any_of(disk.articles.begin(), disk.articles.end(),
                     [](const PageArticle& article) { return article.text.picture.has_value(); });
}

// The articles' texts in the one-file page, each under its anchor.
std::string ArticleSections(const PageDisk& disk) {
  std::string out;
  for (const PageArticle& article : disk.articles) {
    if (article.missing) continue;
    out += "<article id=\"" + platform::HtmlEscaped(article.link.substr(1)) + "\">\n<h2>" +
           TitleHtml(article) + "</h2>\n<p>" +
           platform::HtmlEscaped(launcher::FillIn(kFileOnDisk, article.name)) + "</p>\n" + ArticleBody(article, false) +
           "</article>\n";
  }
  return out;
}

// The article's page: the VGA font at 16 px on 16 px, so box lines join;
// the line numbers drawn from the anchors, so a copy takes the text alone.
std::string ArticleStyle(const std::string& base, bool picture) {
  return "<style>\n@font-face { font-family: \"" + std::string(kWebFontFamily) + "\"; src: url(\"" + base + kWebFontFile +
         "\") format(\"truetype\"); font-display: block; }\n"
         "body { margin: 0 auto; max-width: 96ch; padding: 16px; background: #000; color: #aaa; font: 16px/1.4 sans-serif; }\n"
         "a { color: #5ff; }\n"
         "pre { font: 16px/16px \"" + std::string(kWebFontFamily) + "\", monospace; color: #ccc; white-space: pre; overflow-x: auto; }\n"
         "pre a { display: inline-block; width: 6ch; margin-right: 1ch; color: #777; text-align: right; "
         "text-decoration: none; font: 12px/16px sans-serif; vertical-align: top; user-select: none; }\n"
         "pre a::before { content: attr(data-n); }\n"
         "pre a:target, pre a:hover { color: #ff5; }\n"
         ".qel-cut { color: #ff5; }\n" +
         PictureStyle(picture) + "</style>\n";
}

}  // namespace

std::string DiskTitle(const PageDisk& disk) {
  return disk.heading.empty() ? disk.diskName : Cp437AsUtf8(disk.heading);
}

std::string PlayerFragment(const std::string& articleName, int line) {
  return UrlPath(articleName) + ":" + std::to_string(line);
}

std::string PageHead(const std::string& title, const std::string& description, const std::string& icon,
                     const std::string& style) {
  std::string out = "<!doctype html>\n<html lang=\"" + std::string(kLanguage) +
                    "\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<meta name=\"generator\" content=\"qel --web\">\n<title>" +
                    platform::HtmlEscaped(title) + "</title>\n";
  if (!description.empty()) out += "<meta name=\"description\" content=\"" + platform::HtmlEscaped(description) + "\">\n";
  if (!icon.empty()) out += "<link rel=\"icon\" type=\"image/png\" href=\"" + icon + "\">\n";
  return out + style + "</head>\n";
}

std::string IndexPage(const PageDisk& disk, const PlayerParts& player) {
  const bool oneFile = !player.playerScript.empty();
  const std::string style = oneFile ? "<style>\n" + InElement(player.pageStyle, "style") + PictureStyle(AnyPicture(disk)) +
                                          "</style>\n"
                                    : "<link rel=\"stylesheet\" href=\"" + disk.base + "player_page.css\">\n";
  const std::string title = DiskTitle(disk);
  std::string out = PageHead(disk.collection.empty() ? title : title + " - " + disk.collection,
                             launcher::FillIn(kDiskDescription, title), oneFile ? player.icon : disk.base + kFaviconFile,
                             style);
  out += "<body>\n";
  if (!disk.collection.empty()) {
    out += "<nav aria-label=\"" + std::string(kCollectionLabel) + "\"><a href=\"" + disk.base + "index.html\">" +
           platform::HtmlEscaped(disk.collection) + "</a></nav>\n";
  }
  out += "<main>\n<h1 id=\"qel-title\">" + platform::HtmlEscaped(title) + "</h1>\n";
  out += "<div id=\"qel-box\"><canvas id=\"qel-screen\" width=\"720\" height=\"400\" tabindex=\"0\" role=\"img\" "
         "aria-label=\"" + std::string(kScreenLabel) + "\"></canvas></div>\n";
  out += "<div id=\"qel-keys\" role=\"toolbar\" aria-label=\"" + std::string(kKeysLabel) + "\"></div>\n";
  out += "<p id=\"qel-message\" role=\"status\"></p>\n";
  out += "<div id=\"qel-ended\" hidden><p></p><button type=\"button\">" + std::string(kRestart) + "</button></div>\n";
  out += "<pre id=\"qel-text\" aria-label=\"" + std::string(kScreenTextLabel) + "\"></pre>\n";
  out += "<noscript><p>" + std::string(kNoScript) + "</p></noscript>\n</main>\n";
  // The page's script runs here, before what follows is laid out: the key
  // bar it makes moves nothing that was already shown.
  out += "<script type=\"application/json\" id=\"qel-disk\">" + player.diskJson + "</script>\n";
  out += oneFile ? "<script>\n" + InElement(player.pageScript, "script") + "</script>\n"
                 : "<script src=\"" + disk.base + "player_page.js\"></script>\n";
  out += ArticleList(disk);
  out += OriginalBlock(disk.original);
  if (oneFile) out += ArticleSections(disk);
  out += "<footer><p>" + platform::HtmlEscaped(launcher::FillIn(kFooter, disk.generator)) + "</p>" + FontLine(disk) +
         "</footer>\n";
  // The player (and its WebAssembly) loads once the page stands.
  out += oneFile ? "<script>\n" + InElement(player.playerScript, "script") + "</script>\n"
                 : "<script src=\"" + disk.base + "qel-player.js\" defer></script>\n";
  return out + "</body>\n</html>\n";
}

std::string ArticlePage(const PageDisk& disk, const PageArticle& article) {
  const std::string title = article.title.empty() ? article.name : Cp437AsUtf8(article.title);
  const std::string base = "../" + disk.base;
  std::string out = PageHead(title + " - " + DiskTitle(disk), launcher::FillIn(kArticleDescription, title, DiskTitle(disk)),
                             base + kFaviconFile, ArticleStyle(base, article.text.picture.has_value()));
  out += "<body>\n<nav><a href=\"../index.html\">" + std::string(kBackToDisk) + "</a></nav>\n<main>\n";
  out += "<h1>" + platform::HtmlEscaped(title) + "</h1>\n";
  out += "<p>" + platform::HtmlEscaped(launcher::FillIn(kFileOnDisk, article.name)) + "</p>\n";
  out += ArticleBody(article, true);
  out += "</main>\n";
  if (!disk.fontCredit.empty()) out += "<footer>" + FontLine(disk) + "</footer>\n";
  return out + "</body>\n</html>\n";
}

}  // namespace site
