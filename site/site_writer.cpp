// Writing the site: the target looked at first (so a refusal costs nothing),
// the player's files and the disk's read, the pages made, everything written
// into the staging folder and then put in place. A terminating signal is
// looked for between the files; the staging folder goes with any failure.
#include "site/site_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "launcher/report.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/texts.hpp"
#include "menu/article_list.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "site/player_files.hpp"
#include "site/site_files.hpp"
#include "site/site_pages.hpp"
#include "site/site_target.hpp"
#include "site/texts.hpp"
#include "site/web_font.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

// Makes the JSON the page's script loads; contents must run parallel to files. A null wasm chooses
// the served form, such as
// {"font":{"src":"font.psf"},"files":[{"name":"A.TXT","src":"disk/A.TXT"}]}, where the script
// fetches by address. Otherwise the font, the files and the wasm stand in it as base64.
std::string DiskJson(const std::vector<DiskFile>& files, const std::vector<Bytes>& contents, const Bytes& font,
                     const Bytes* wasm) {
  const bool inlined = wasm != nullptr;
  std::string json = "{\"font\":";
  json += inlined ? "{\"base64\":\"" + Base64(font) + "\"}" : "{\"src\":\"font.psf\"}";
  json += ",\"files\":[";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) json += ",";
    const std::string source = inlined ? "\"base64\":\"" + Base64(contents[i]) + "\""
                                       : "\"src\":" + JsonString("disk/" + UrlPath(files[i].name));
    json += "{\"name\":" + JsonString(files[i].name) + "," + source + "}";
  }
  json += "]";
  if (inlined) json += ",\"wasm\":\"" + Base64(*wasm) + "\"";
  return json + "}";
}

// Turns the disk's article list into pages, in the order of that list. The original, base and
// collection keep their empty defaults, so a site written here offers no download and belongs to
// no collection.
PageDisk ReadPages(const SiteRequest& request, bool singleFile) {
  PageDisk disk;
  const menu::DiskContents contents = menu::ReadDiskContents(request.diskFolder);
  disk.heading = contents.heading;
  disk.diskName = request.diskName;
  disk.generator = request.generator;
  disk.fontCredit = request.fontCredit;
  int number = 0;
  for (const menu::Article& article : contents.articles) {
    PageArticle page;
    page.title = article.title;
    if (article.missing) {  // the index names it, but the disk lacks it: listed, with no page
      page.name = NameAsUtf8(fs::path(article.path).lexically_relative(request.diskFolder).string());
      page.missing = true;
      disk.articles.push_back(std::move(page));
      continue;
    }
    const std::string relative = fs::path(article.path).lexically_relative(request.diskFolder).string();
    page.name = NameAsUtf8(relative);
    // Counts only articles that have a page: with the second of three missing, the others get 1
    // and 2. The number goes into the link, and WriteContent writes the page under that same link.
    ++number;
    page.link = singleFile ? "#a" + std::to_string(number) : "articles/" + PageFileName(number, page.name);
    page.text = ReadArticleText(article.path);
    disk.articles.push_back(std::move(page));
  }
  return disk;
}

// The player's files, each by its part.
std::vector<Bytes> ReadPlayer(const std::string& folder) {
  // Slot i belongs to kPlayerFiles[i]; Part and the writing loop in WriteContent rely on this
  // order.
  std::vector<Bytes> player(kPlayerFiles.size());
  for (std::size_t i = 0; i < player.size(); ++i) {
    if (!ReadWhole(platform::JoinPath(folder, kPlayerFiles[i].name), player[i])) {
      launcher::Report(kPlayerUnreadable, folder, platform::ReasonText(errno));
      throw Stop{SiteOutcome::Refused};
    }
  }
  return player;
}

// Expects the vector ReadPlayer made and returns a reference into it, so player has to outlive the
// result. A part that kPlayerFiles does not list gives the first file.
const Bytes& Part(const std::vector<Bytes>& player, PlayerPart part) {
  for (std::size_t i = 0; i < kPlayerFiles.size(); ++i) {
    if (kPlayerFiles[i].part == part) return player[i];
  }
  return player.front();
}

// Reads the player, the disk's files and the articles before it writes the first file, so an
// unreadable player or disk file stops the work early. Stop leaves from here to WriteSite, which
// clears the staging folder.
void WriteContent(const SiteRequest& request, const std::string& staging) {
  Writer writer(staging, request.target);
  const std::vector<Bytes> player = ReadPlayer(request.playerFolder);
  const std::vector<DiskFile> files = DiskFiles(request.diskFolder);
  std::vector<Bytes> contents(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!ReadWhole(files[i].path, contents[i])) {
      launcher::Report(launcher::kUnreadable, files[i].path, platform::ReasonText(errno));
      throw Stop{SiteOutcome::Refused};
    }
  }
  const Bytes font = platform::WritePsf(request.glyphs);
  const PageDisk disk = ReadPages(request, request.singleFile);
  PlayerParts parts;
  // The pointer to the wasm is also the switch to the inlined form, so it must be null for a
  // served folder.
  parts.diskJson = DiskJson(files, contents, font, request.singleFile ? &Part(player, PlayerPart::PlayerWasm) : nullptr);
  if (request.singleFile) {
    parts.playerScript = AsText(Part(player, PlayerPart::PlayerScript));
    parts.pageScript = AsText(Part(player, PlayerPart::PageScript));
    parts.pageStyle = AsText(Part(player, PlayerPart::PageStyle));
    if (request.pictures != nullptr) parts.icon = "data:image/png;base64," + Base64(request.pictures->Favicon());
    writer.File("index.html", IndexPage(disk, parts));
    // Nothing else may be written for a one-file page: PlaceSite moves index.html out and then
    // removes staging with rmdir, which needs it empty.
    return;
  }
  // Here the style, script and icon in parts are still empty, since the files themselves are
  // written beside the page.
  writer.File("index.html", IndexPage(disk, parts));
  for (std::size_t i = 0; i < player.size(); ++i) writer.File(std::string(kPlayerFiles[i].name), player[i]);
  writer.File("font.psf", font);
  writer.File(kWebFontFile, WebFont(request.glyphs));
  if (request.pictures != nullptr) writer.File(kFaviconFile, request.pictures->Favicon());
  writer.Folder("disk");
  // Writes the bytes read above rather than reading the disk again. The names must agree with the
  // disk/ addresses in DiskJson.
  for (std::size_t i = 0; i < files.size(); ++i) writer.File("disk/" + files[i].name, contents[i]);
  writer.Folder("articles");
  for (const PageArticle& article : disk.articles) {
    // A missing article has an empty link, so there is no file name to write it under.
    if (!article.missing) writer.File(article.link, ArticlePage(disk, article));
  }
}

}  // namespace

// stat follows links, so a player folder made of links to regular files counts. Only presence is
// tested; ReadPlayer can still refuse a file it cannot read.
bool HasPlayer(const std::string& folder) {
  return std::all_of(kPlayerFiles.begin(), kPlayerFiles.end(), [&](const PlayerFile& file) {
    struct stat info {};
    return stat(platform::JoinPath(folder, file.name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  });
}

// Runs in a fixed order: look at the target, make the staging folder, fill it, put it in place. A
// refusal before the staging folder exists returns at once; after that a failure is thrown as
// Stop, so that one handler removes the folder.
SiteOutcome WriteSite(const SiteRequest& request) {
  const Target target = LookAtTarget(request.target, request.singleFile);
  const std::string& shown = target.path;
  if (target.kind == TargetKind::Taken) {
    launcher::Report(request.singleFile ? kTargetNotAFile : kTargetTaken, shown, target.why);
    return SiteOutcome::Refused;
  }
  std::string error;
  const std::optional<std::string> staging = MakeStaging(target, error);
  if (!staging) {
    launcher::Report(kTargetUnwritable, shown, error);
    return SiteOutcome::Refused;
  }
  try {
    WriteContent(request, *staging);
    // The last look before the target changes: a signal that came during the final file still
    // leaves the target alone. One that comes after this no longer stops the placing.
    if (platform::ReceivedSignal() != 0) throw Stop{SiteOutcome::Interrupted};
    if (!PlaceSite(*staging, target, request.singleFile, error)) {
      launcher::Report(kTargetUnwritable, shown, error);
      throw Stop{SiteOutcome::Refused};
    }
  } catch (const Stop& stop) {
    // PlaceSite leaves staging behind when it fails, so it is removed here in that case too. After
    // a success the folder has already been moved or removed.
    launcher::RemoveTree(*staging);
    return stop.outcome;
  }
  return SiteOutcome::Written;
}

}  // namespace site
