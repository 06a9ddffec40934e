// The part, in the order the record needs it: the articles read (their
// texts make the pages and the words), the files copied with their digests,
// the original beside them, then the pages, the picture and the record.
#include "site/disk_part.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "menu/article_list.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/glyph_table.hpp"
#include "site/collection_pages.hpp"
#include "site/search_words.hpp"
#include "site/sha256.hpp"
#include "site/site_files.hpp"
#include "site/site_pages.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

// Each char is taken as an unsigned byte, so codes from 0x80 up reach the glyph table as 128 to
// 255 and not as negative numbers where char is signed.
std::string Cp437AsUtf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += platform::GlyphUtf8(static_cast<unsigned char>(c));
  return out;
}

// Fills the page's disk and the record in one pass and in the same order, so index i means the
// same article in both; Words counts on this for its article numbers. A missing article therefore
// keeps its place in both lists.
PageDisk ReadArticles(const DiskPartRequest& request, DiskRecord& record) {
  PageDisk disk;
  const menu::DiskContents contents = menu::ReadDiskContents(request.diskFolder);
  disk.heading = contents.heading;
  disk.diskName = record.label.empty() ? record.sourceName : record.label;
  disk.generator = request.generator;
  disk.fontCredit = request.fontCredit;
  disk.base = "../";
  disk.collection = request.collection;
  record.heading = Cp437AsUtf8(contents.heading);
  record.title = DiskTitle(disk);
  int number = 0;
  for (const menu::Article& article : contents.articles) {
    PageArticle page;
    page.title = article.title;
    page.missing = article.missing;
    page.name = NameAsUtf8(fs::path(article.path).lexically_relative(request.diskFolder).string());
    if (!article.missing) {
      // Only articles that are present take a number: with the second of three missing, the third
      // gets number 2 in its page's file name while its index in the record is also 2, counted
      // from 0.
      page.link = "articles/" + PageFileName(++number, page.name);
      page.text = ReadArticleText(article.path);
    }
    // Copied out of page before page is moved into the list below. An article without a title goes
    // by its path on the disk.
    RecordArticle entry{page.name, article.title.empty() ? page.name : Cp437AsUtf8(article.title), page.link,
                        static_cast<int>(page.text.lines.size()), page.missing, page.text.utf8};
    record.articles.push_back(std::move(entry));
    disk.articles.push_back(std::move(page));
  }
  return disk;
}

// The addresses are relative to the disk's own page: the shared font one folder up, the files
// under disk/. The name is quoted for JSON only, the address is made fit for a URL first.
std::string DiskJson(const std::vector<DiskFile>& files) {
  std::string json = "{\"font\":{\"src\":\"../font.psf\"},\"files\":[";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) json += ",";
    json += "{\"name\":" + JsonString(files[i].name) + ",\"src\":" + JsonString("disk/" + UrlPath(files[i].name)) + "}";
  }
  return json + "]}";
}

std::string Words(const PageDisk& disk) {
  std::string out;
  for (std::size_t i = 0; i < disk.articles.size(); ++i) {
    for (const WordPlace& w : ArticleWords(disk.articles[i].text.lines, kMaxWordsPerArticle)) {
      out += std::to_string(i) + "\t" + std::to_string(w.line) + "\t" + w.word + "\n";
    }
  }
  return out;
}

// The articles and the picture are made from the copy first; then its
// files move into the site where the copy stands on the site's file system
// (it is the private copy, removed after), else they are written.
void WritePart(const DiskPartRequest& request, DiskRecord& record, Writer& writer) {
  PageDisk disk = ReadArticles(request, record);
  if (request.pictures != nullptr) writer.File(kThumbnailFile, request.pictures->Thumbnail(request.diskFolder));
  const std::vector<DiskFile> files = DiskFiles(request.diskFolder);
  for (const DiskFile& file : files) {
    Bytes bytes;
    // Read whole even when the file can be moved: the digest needs the bytes, and they are what is
    // written when the move fails. It has to come before MoveIn, after which the file may no
    // longer stand at this path.
    if (!ReadWhole(file.path, bytes)) {
      launcher::Report(launcher::kUnreadable, file.path, platform::ReasonText(errno));
      throw Stop{SiteOutcome::Refused};
    }
    record.files.push_back({file.name, bytes.size(), Sha256Hex(bytes)});
    if (!writer.MoveIn("disk/" + file.name, file.path)) writer.File("disk/" + file.name, bytes);
  }
  // Done before IndexPage is called, since that is given disk.original along with the rest. Size,
  // date and digest are taken from the record as the request brought it; nothing is measured here.
  if (!record.original.empty()) {
    writer.CopyOf(record.original, record.source);
    disk.original = {record.sourceName, UrlPath(record.original), record.size, record.date, record.sha256};
  }
  PlayerParts parts;
  parts.diskJson = DiskJson(files);
  writer.File("index.html", IndexPage(disk, parts));
  for (const PageArticle& article : disk.articles) {
    if (!article.missing) writer.File(article.link, ArticlePage(disk, article));
  }
  // The record can be written only now that the loops above have added its articles and files. A
  // Stop thrown earlier leaves the folder without one.
  writer.File(kDiskRecordFile, RecordJson(record));
  writer.File(kWordsFile, Words(disk));
}

}  // namespace

bool WriteDiskPart(const DiskPartRequest& request) {
  // mkdir also fails when the folder exists, so a part is never written over an earlier one.
  if (mkdir(request.folder.c_str(), 0777) != 0) {
    launcher::Report(kTargetUnwritable, request.shown, platform::ReasonText(errno));
    return false;
  }
  // A copy, because the request is const and WritePart adds heading, title, articles and files.
  // The caller's record stays without them; they reach it only through the record file.
  DiskRecord record = request.record;
  Writer writer(request.folder, request.shown);
  try {
    // Only Stop becomes false here; another exception passes on to the caller.
    WritePart(request, record, writer);
  } catch (const Stop&) {
    return false;
  }
  return true;
}

}  // namespace site
