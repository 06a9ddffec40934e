// The record in JSON through nlohmann's reader and writer; a record read
// back is taken only when every field has its type.
#include "site/disk_record.hpp"

#include <nlohmann/json.hpp>

namespace site {

namespace {

using Json = nlohmann::ordered_json;

// The utf8 flag is stored as the name of a code page. A missing article gets "missing" and no
// "page" key, and ParseRecord asks for "page" only when the article is not missing, so the two
// must change together.
Json ArticleJson(const RecordArticle& a) {
  Json j = {{"name", a.name}, {"title", a.title}, {"lines", a.lines}, {"codePage", a.utf8 ? "utf-8" : "437"}};
  if (a.missing) j["missing"] = true;
  else j["page"] = a.page;
  return j;
}

}  // namespace

// The ordered form keeps keys as they are inserted, so equal records give equal text. The strings
// must be valid UTF-8 by now: dump throws on others. The outer "codePage" is fixed and is not read
// back.
std::string RecordJson(const DiskRecord& r) {
  Json j = {{"slug", r.slug},     {"number", r.number}, {"title", r.title}, {"heading", r.heading},
            {"label", r.label},   {"codePage", "437"},  {"source", {{"path", r.source}, {"name", r.sourceName},
                                                                      {"size", r.size}, {"mtimeNs", r.mtimeNs},
                                                                      {"date", r.date}, {"sha256", r.sha256}}},
            {"original", r.original}, {"build", r.build}};
  Json articles = Json::array();
  for (const RecordArticle& a : r.articles) articles.push_back(ArticleJson(a));
  j["articles"] = std::move(articles);
  Json files = Json::array();
  for (const RecordFile& f : r.files) files.push_back({{"name", f.name}, {"size", f.size}, {"sha256", f.sha256}});
  j["files"] = std::move(files);
  return j.dump(1) + "\n";
}

// A key that is absent makes at() throw and a value of the wrong kind makes get() throw, both as
// Json::exception, as does text that is no JSON; one catch covers them all. A new field read with
// at() makes records written before it unreadable, while unknown keys are ignored.
std::optional<DiskRecord> ParseRecord(const std::string& json) {
  try {
    const Json j = Json::parse(json);
    DiskRecord r;
    r.slug = j.at("slug").get<std::string>();
    r.number = j.at("number").get<int>();
    r.title = j.at("title").get<std::string>();
    r.heading = j.at("heading").get<std::string>();
    r.label = j.at("label").get<std::string>();
    const Json& source = j.at("source");
    r.source = source.at("path").get<std::string>();
    r.sourceName = source.at("name").get<std::string>();
    r.size = source.at("size").get<std::uint64_t>();
    r.mtimeNs = source.at("mtimeNs").get<std::int64_t>();
    r.date = source.at("date").get<std::string>();
    r.sha256 = source.at("sha256").get<std::string>();
    r.original = j.at("original").get<std::string>();
    r.build = j.at("build").get<std::string>();
    for (const Json& a : j.at("articles")) {
      RecordArticle article;
      article.name = a.at("name").get<std::string>();
      article.title = a.at("title").get<std::string>();
      article.lines = a.at("lines").get<int>();
      // The key is written only when true, so its absence means false.
      article.missing = a.value("missing", false);
      article.utf8 = a.at("codePage").get<std::string>() == "utf-8";
      if (!article.missing) article.page = a.at("page").get<std::string>();
      r.articles.push_back(std::move(article));
    }
    for (const Json& f : j.at("files")) {
      // Filled by position: name, size, sha256, in the order RecordFile declares them.
      r.files.push_back({f.at("name").get<std::string>(), f.at("size").get<std::uint64_t>(), f.at("sha256").get<std::string>()});
    }
    return r;
  } catch (const Json::exception&) {
    // Whatever was read so far is dropped; a caller never gets half a record.
    return std::nullopt;
  }
}

}  // namespace site
