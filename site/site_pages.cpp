// The pages, top to bottom as a browser reads them. Text that stands in a
// <script> or <style> element of the one-file page cannot end it: the
// sequences that would ("</script", "<!--") are written in the equivalent
// escaped form.
#include "site/site_pages.hpp"

#include "launcher/report.hpp"
#include "platform/text/glyph_table.hpp"
#include "platform/text/html_text.hpp"
#include "site/texts.hpp"

namespace site {

namespace {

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
    if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '/' && i + 2 + tag.size() <= text.size()) {
      bool same = true;
      for (std::size_t j = 0; j < tag.size() && same; ++j) {
        same = (text[i + 2 + j] | 0x20) == tag[j];
      }
      if (same) {
        out += "<\\/";
        ++i;
        continue;
      }
    }
    if (text.compare(i, 4, "<!--") == 0) {
      out += "<\\!--";
      i += 3;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string Head(const std::string& title, const std::string& style) {
  return "<!doctype html>\n<html lang=\"" + std::string(kLanguage) +
         "\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"qel --web\">\n<title>" +
         platform::HtmlEscaped(title) + "</title>\n" + style + "</head>\n";
}

// An article's title on a page: its own, else its name.
std::string TitleHtml(const PageArticle& article) {
  return article.title.empty() ? platform::HtmlEscaped(article.name) : platform::Cp437AsHtml(article.title);
}

std::string ArticleList(const PageDisk& disk) {
  std::string out = "<nav aria-labelledby=\"qel-articles\">\n<h2 id=\"qel-articles\">" +
                    std::string(kArticlesHeading) + "</h2>\n";
  if (disk.articles.empty()) return out + "<p>" + std::string(kNoArticles) + "</p>\n</nav>\n";
  out += "<ul>\n";
  for (const PageArticle& article : disk.articles) {
    out += "<li><a href=\"" + platform::HtmlEscaped(article.link) + "\">" +
           TitleHtml(article) + "</a> <small>" +
           platform::HtmlEscaped(article.name) + "</small></li>\n";
  }
  return out + "</ul>\n</nav>\n";
}

std::string ArticleBody(const PageArticle& article) {
  if (!article.text.readable) return "<p>" + std::string(kUnreadableArticle) + "</p>\n";
  std::string out;
  const std::string notice = reading::LoadNotice(article.text.report);
  if (!notice.empty()) out += "<p class=\"qel-cut\">" + platform::Cp437AsHtml(notice) + "</p>\n";
  out += "<pre>";
  for (const std::string& line : article.text.lines) out += platform::Cp437AsHtml(line) + "\n";
  return out + "</pre>\n";
}

// The articles' texts in the one-file page, each under its anchor.
std::string ArticleSections(const PageDisk& disk) {
  std::string out;
  for (const PageArticle& article : disk.articles) {
    out += "<article id=\"" + platform::HtmlEscaped(article.link.substr(1)) + "\">\n<h2>" +
           TitleHtml(article) + "</h2>\n<p>" +
           platform::HtmlEscaped(launcher::FillIn(kFileOnDisk, article.name)) + "</p>\n" + ArticleBody(article) +
           "</article>\n";
  }
  return out;
}

constexpr std::string_view kArticleStyle =
    "<style>\n"
    "body { margin: 0 auto; max-width: 82ch; padding: 16px; background: #000; color: #aaa; font: 16px/1.4 sans-serif; }\n"
    "a { color: #5ff; }\n"
    "pre { font: 16px/1.25 monospace; color: #ccc; white-space: pre; overflow-x: auto; }\n"
    ".qel-cut { color: #ff5; }\n"
    "</style>\n";

}  // namespace

std::string DiskTitle(const PageDisk& disk) {
  return disk.heading.empty() ? disk.diskName : Cp437AsUtf8(disk.heading);
}

std::string IndexPage(const PageDisk& disk, const PlayerParts& player) {
  const bool oneFile = !player.playerScript.empty();
  const std::string style = oneFile ? "<style>\n" + InElement(player.pageStyle, "style") + "</style>\n"
                                    : "<link rel=\"stylesheet\" href=\"player_page.css\">\n";
  std::string out = Head(DiskTitle(disk), style);
  out += "<body>\n<main>\n<h1 id=\"qel-title\">" + platform::HtmlEscaped(DiskTitle(disk)) + "</h1>\n";
  out += "<div id=\"qel-box\"><canvas id=\"qel-screen\" width=\"720\" height=\"400\" tabindex=\"0\" role=\"img\" "
         "aria-label=\"" + std::string(kScreenLabel) + "\"></canvas></div>\n";
  out += "<div id=\"qel-keys\" role=\"toolbar\" aria-label=\"" + std::string(kKeysLabel) + "\"></div>\n";
  out += "<p id=\"qel-message\" role=\"status\"></p>\n";
  out += "<div id=\"qel-ended\" hidden><p></p><button type=\"button\">" + std::string(kRestart) + "</button></div>\n";
  out += "<pre id=\"qel-text\" aria-label=\"" + std::string(kScreenTextLabel) + "\"></pre>\n";
  out += "<noscript><p>" + std::string(kNoScript) + "</p></noscript>\n</main>\n";
  out += ArticleList(disk);
  if (oneFile) out += ArticleSections(disk);
  out += "<footer><p>" + platform::HtmlEscaped(launcher::FillIn(kFooter, disk.generator)) + "</p></footer>\n";
  out += "<script type=\"application/json\" id=\"qel-disk\">" + player.diskJson + "</script>\n";
  if (oneFile) {
    out += "<script>\n" + InElement(player.pageScript, "script") + "</script>\n";
    out += "<script>\n" + InElement(player.playerScript, "script") + "</script>\n";
  } else {
    out += "<script src=\"player_page.js\"></script>\n<script src=\"qel-player.js\"></script>\n";
  }
  return out + "</body>\n</html>\n";
}

std::string ArticlePage(const PageDisk& disk, const PageArticle& article) {
  const std::string title = article.title.empty() ? article.name : Cp437AsUtf8(article.title);
  std::string out = Head(title + " - " + DiskTitle(disk), std::string(kArticleStyle));
  out += "<body>\n<nav><a href=\"../index.html\">" + std::string(kBackToDisk) + "</a></nav>\n<main>\n";
  out += "<h1>" + platform::HtmlEscaped(title) + "</h1>\n";
  out += "<p>" + platform::HtmlEscaped(launcher::FillIn(kFileOnDisk, article.name)) + "</p>\n";
  out += ArticleBody(article);
  return out + "</main>\n</body>\n</html>\n";
}

}  // namespace site
