// The collection's page in the order a reader meets it: the title, the
// search, then the cards (the first few thumbnails load at once, the rest
// when they come near). Every text from a disk is escaped.
#include "site/collection_pages.hpp"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "launcher/report.hpp"
#include "platform/text/html_text.hpp"
#include "site/site_pages.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

// Positions count from 0, so cards 0 to 3 load at once and card 4 is the first lazy one.
constexpr std::size_t kEagerThumbnails = 4;

std::string Card(const DiskRecord& disk, std::size_t position) {
  const std::string page = UrlPath(disk.slug) + "/index.html";
  // The img tag is left open here so that the loading attribute can still join it; the ">" that
  // closes it comes with the heading below.
  std::string out = "<li><a href=\"" + page + "\"><img src=\"" + UrlPath(disk.slug) + "/" + kThumbnailFile +
                    "\" width=\"720\" height=\"400\" alt=\"" +
                    platform::HtmlEscaped(launcher::FillIn(kCardThumbnail, disk.title)) + "\"";
  if (position >= kEagerThumbnails) out += " loading=\"lazy\"";
  int articles = 0;
  // Articles marked missing are not counted, in step with the sitemap, which gives them no
  // address.
  for (const RecordArticle& a : disk.articles) articles += a.missing ? 0 : 1;
  out += "><h2>" + platform::HtmlEscaped(disk.title) + "</h2></a>\n<p>" + platform::HtmlEscaped(disk.sourceName);
  // A size of 0 or an empty date drops its part together with the dot before it, so no separator
  // is left hanging.
  if (disk.size > 0) out += " &middot; " + std::to_string(disk.size) + " bytes";
  if (!disk.date.empty()) out += " &middot; " + disk.date;
  out += " &middot; " + platform::HtmlEscaped(launcher::FillIn(kCardArticles, std::to_string(articles))) + "</p></li>\n";
  return out;
}

}  // namespace

// The form's data attributes are also the store for the next build: ReadSearchFacts finds them in
// the written page by name. A name changed here must change there too, or the fact falls back to
// its lowest value.
std::string CollectionPage(const std::vector<DiskRecord>& disks, const CollectionInfo& info) {
  std::string out = PageHead(std::string(kCollectionTitle),
                             launcher::FillIn(kCollectionDescription, std::to_string(disks.size())), kFaviconFile,
                             "<link rel=\"stylesheet\" href=\"" + std::string(kCollectionStyle) + "\">\n");
  out += "<body>\n<main>\n<h1>" + std::string(kCollectionTitle) + "</h1>\n";
  std::string renewed;
  // The set hands the numbers out in ascending order, so 12 and 3 become "3 12", the form
  // ReadSearchFacts splits again.
  for (int disk : info.renewed) {
    if (!renewed.empty()) renewed += ' ';
    renewed += std::to_string(disk);
  }
  out += "<form id=\"qel-search\" role=\"search\" data-shards=\"" + std::to_string(info.searchShards) +
         "\" data-recent=\"" + std::to_string(info.recentShards) + "\" data-renewed=\"" + renewed +
         "\" data-chunk=\"" + std::to_string(info.disksPerChunk) + "\" action=\"#\">\n<label for=\"qel-query\">" + std::string(kSearchLabel) +
         "</label>\n<input id=\"qel-query\" type=\"search\" name=\"q\" autocomplete=\"off\" spellcheck=\"false\">\n"
         "<button type=\"submit\">" + std::string(kSearchButton) + "</button>\n</form>\n"
         "<noscript><p>" + std::string(kNoSearchScript) + "</p></noscript>\n"
         "<p id=\"qel-hits-status\" role=\"status\"></p>\n<ol id=\"qel-hits\"></ol>\n";
  out += "<ul class=\"qel-cards\">\n";
  for (std::size_t i = 0; i < disks.size(); ++i) out += Card(disks[i], i);
  out += "</ul>\n</main>\n";
  // The generator is plain text and gets escaped; the font credit is HTML already, and escaping it
  // would show its tags as text.
  out += "<footer><p>" + platform::HtmlEscaped(info.generator) + "</p>" +
         (info.fontCredit.empty() ? std::string() : "<p>" + info.fontCredit + "</p>") + "</footer>\n";
  out += "<script src=\"" + std::string(kCollectionScript) + "\"></script>\n";
  return out + "</body>\n</html>\n";
}

// Changes only the four search facts in info and leaves generator, credit and address as the
// caller set them.
void ReadSearchFacts(const std::string& page, CollectionInfo& info) {
  // Takes the text between the quotes after the first name=" in the page. An absent name gives an
  // empty string; the form stands before the cards, so its attributes are met first.
  const auto field = [&](std::string_view name) {
    std::string key(name);
    key.append("=\"");
    const std::size_t at = page.find(key);
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + key.size();
    return page.substr(start, page.find('"', start) - start);
  };
  // An absent or unreadable number becomes 0 through atoi, and the lower bounds then give 1 base
  // shard, 0 recent shards and 1 disk per chunk.
  info.searchShards = std::max(1, std::atoi(field("data-shards").c_str()));
  info.recentShards = std::max(0, std::atoi(field("data-recent").c_str()));
  info.disksPerChunk = std::max(1, std::atoi(field("data-chunk").c_str()));
  const std::string renewed = field("data-renewed");
  info.renewed.clear();
  for (const char* at = renewed.c_str(); *at != '\0';) {
    char* end = nullptr;
    const long disk = std::strtol(at, &end, 10);
    // strtol skips the spaces between numbers itself. When it finds no number it does not move,
    // and without this exit the loop would never end.
    if (end == at) break;
    info.renewed.insert(static_cast<int>(disk));
    at = end;
  }
}

// The "disks" list and each "slug" are what LookAtCollectionTarget reads to know the folder as an
// earlier collection; without them it stays Taken and no update is possible. The ordered JSON type
// keeps the keys in the order written here.
std::string CollectionJson(const std::vector<DiskRecord>& disks, const CollectionInfo& info) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const DiskRecord& d : disks) {
    int articles = 0;
    for (const RecordArticle& a : d.articles) articles += a.missing ? 0 : 1;
    list.push_back({{"slug", d.slug},
                    {"number", d.number},
                    {"title", d.title},
                    {"label", d.label},
                    {"heading", d.heading},
                    {"articles", articles},
                    {"page", d.slug + "/index.html"},
                    {"record", d.slug + "/" + kDiskRecordFile},
                    {"thumbnail", d.slug + "/" + kThumbnailFile},
                    {"source", {{"path", d.source}, {"name", d.sourceName}, {"size", d.size},
                                {"mtimeNs", d.mtimeNs}, {"date", d.date}, {"sha256", d.sha256}}}});
  }
  const nlohmann::ordered_json json = {{"generator", info.generator}, {"title", kCollectionTitle}, {"disks", list}};
  // Bytes that are not valid UTF-8 are replaced; the library's default handling would throw and
  // end the build on one odd name.
  return json.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string Sitemap(const std::vector<DiskRecord>& disks, const CollectionInfo& info) {
  // Address and path are joined as they are, so a given address must end in "/". Without one, "/"
  // yields paths such as "/index.html".
  const std::string base = info.siteUrl.empty() ? "/" : info.siteUrl;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
  const auto url = [&](const std::string& path) { out += "<url><loc>" + platform::HtmlEscaped(base + path) + "</loc></url>\n"; };
  url("index.html");
  for (const DiskRecord& d : disks) {
    url(UrlPath(d.slug) + "/index.html");
    for (const RecordArticle& a : d.articles) {
      // A missing article has no page to point to.
      if (!a.missing) url(UrlPath(d.slug) + "/" + a.page);
    }
  }
  return out + "</urlset>\n";
}

std::string RobotsText(const CollectionInfo& info) {
  std::string out = "User-agent: *\nAllow: /\n";
  // With no address the text is just the two lines that admit every robot.
  if (!info.siteUrl.empty()) out += "Sitemap: " + info.siteUrl + "sitemap.xml\n";
  return out;
}

}  // namespace site
