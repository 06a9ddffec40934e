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
#include "site/site_pages.hpp"
#include "site/site_target.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

struct DiskFile {
  std::string path;  // in the disk folder
  std::string name;  // UTF-8, "/" between folders: its name in the site and in the player
};

// Stops the writing: a failure already reported, or a signal.
struct Stop {
  // What WriteSite returns once the staging folder is removed. Refused is thrown after its report;
  // Interrupted is thrown without one.
  SiteOutcome outcome;
};

// Reads as many bytes as fstat gives. A file that has become shorter since then counts as a
// failure, and what was added after that is not read. The callers take the reason for a failure
// from errno.
bool ReadWhole(const std::string& path, Bytes& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    ok = platform::ReadFully(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  close(fd);
  return ok;
}

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The regular files of the disk folder, every folder's in name order.
std::vector<DiskFile> DiskFiles(const std::string& folder) {
  std::vector<DiskFile> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // is_regular_file follows links, so the second test is needed to leave out a link to a file.
    // Linked folders are not entered, which is the iterator's default.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const std::string relative = it->path().lexically_relative(folder).string();
    std::string name;
    for (std::string_view part : platform::PathComponents(relative)) {
      if (!name.empty()) name += '/';
      name += NameAsUtf8(part);
    }
    files.push_back({it->path().string(), name});
  }
  // The iterator promises no order, so sorting makes the list the same on each run. Whole names
  // are compared by their bytes: "A-1" comes before "A/1", since "-" is 0x2D and "/" is 0x2F.
  std::sort(files.begin(), files.end(), [](const DiskFile& a, const DiskFile& b) { return a.name < b.name; });
  return files;
}

// Makes files and folders below the staging folder, with names relative to it. Any failure is
// reported and thrown as Stop, so the callers need no checks. The request is held by reference and
// must outlive the writer.
class Writer {
 public:
  Writer(const SiteRequest& request, std::string staging) : request_(request), staging_(std::move(staging)) {}

  void Folder(const std::string& relative) {
    const std::string path = platform::JoinPath(staging_, relative);
    // A folder that exists already is fine: Folders asks for each parent again with every file.
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail(relative);
  }

  void File(const std::string& relative, std::string_view bytes) {
    // Looked at before each file, so a signal waits for one file's writing at most.
    if (platform::ReceivedSignal() != 0) throw Stop{SiteOutcome::Interrupted};
    const std::string path = platform::JoinPath(staging_, relative);
    const std::string folder = platform::DirectoryPart(relative);
    // For "disk/A/B.TXT" this makes "disk" and then "disk/A", from the top down, as mkdir needs
    // the parent to exist.
    if (!folder.empty()) Folders(folder);
    // O_EXCL refuses a name already written. Should two names of the disk become the same in
    // UTF-8, the writing stops instead of one file replacing the other.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const bool ok = fd >= 0 && platform::WriteFully(fd, bytes.data(), bytes.size());
    // Kept because close may change errno, while Fail below must give the reason of the failed
    // open or write.
    const int error = errno;
    // A write error may show only at close, so that counts as a failure too, with close's own
    // errno. After a failed write the result of close does not matter.
    if (fd >= 0 && close(fd) != 0 && ok) Fail(relative);
    errno = error;
    if (!ok) Fail(relative);
  }

 private:
  void Folders(const std::string& relative) {
    std::string path;
    for (std::string_view part : platform::PathComponents(relative)) {
      path = platform::JoinPath(path, part);
      Folder(path);
    }
  }

  // errno must still hold the reason when this is called. The message names the place in the
  // target, which the user knows, and not the staging folder.
  [[noreturn]] void Fail(const std::string& relative) {
    launcher::Report(kTargetUnwritable, platform::JoinPath(request_.target, relative),
                     platform::ReasonText(errno));
    throw Stop{SiteOutcome::Refused};
  }

  const SiteRequest& request_;
  std::string staging_;
};

// contents[i] belongs to files[i], so both must have the same length and order. With wasm the
// font, the files and the player's program stand in the text as base64; with null the font and
// files are named by their addresses in the served folder and the program is left out.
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

PageDisk ReadPages(const SiteRequest& request, bool singleFile) {
  PageDisk disk;
  const menu::DiskContents contents = menu::ReadDiskContents(request.diskFolder);
  disk.heading = contents.heading;
  disk.diskName = request.diskName;
  disk.generator = request.generator;
  int number = 0;
  for (const menu::Article& article : contents.articles) {
    if (article.missing) continue;  // the index names it, but the disk lacks it: no page to link
    PageArticle page;
    // This works on the paths as text, without asking the file system, so article.path must begin
    // with diskFolder as the request spells it.
    const std::string relative = fs::path(article.path).lexically_relative(request.diskFolder).string();
    page.name = NameAsUtf8(relative);
    page.title = article.title;
    // Counts only the articles that get a page: when the second of three is missing, the third
    // gets number 2. The number also keeps the links of two equal names apart.
    ++number;
    // In a folder the link is both the address in the index and the path WriteContent writes the
    // page to.
    page.link = singleFile ? "#a" + std::to_string(number) : "articles/" + PageFileName(number, page.name);
    page.text = ReadArticleText(article.path);
    disk.articles.push_back(std::move(page));
  }
  return disk;
}

// Everything is read into memory before the first file is written, so an unreadable file stops the
// work while the staging folder is still empty.
void WriteContent(const SiteRequest& request, const std::string& staging) {
  Writer writer(request, staging);
  // Held in the order of kPlayerFiles, on which the fixed indexes below rest: 0 the player's
  // script, 1 its wasm, 2 the page's script, 3 the page's style.
  std::vector<Bytes> player(std::size(kPlayerFiles));
  for (std::size_t i = 0; i < player.size(); ++i) {
    const std::string path = platform::JoinPath(request.playerFolder, kPlayerFiles[i]);
    if (!ReadWhole(path, player[i])) {
      launcher::Report(kPlayerUnreadable, request.playerFolder, platform::ReasonText(errno));
      throw Stop{SiteOutcome::Refused};
    }
  }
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
  // The pointer is also the sign for DiskJson to put the contents into the text.
  parts.diskJson = DiskJson(files, contents, font, request.singleFile ? &player[1] : nullptr);
  if (request.singleFile) {
    // A filled playerScript makes IndexPage write the one-file form; for a folder the three texts
    // stay empty.
    parts.playerScript = AsText(player[0]);
    parts.pageScript = AsText(player[2]);
    parts.pageStyle = AsText(player[3]);
    writer.File("index.html", IndexPage(disk, parts));
    return;
  }
  writer.File("index.html", IndexPage(disk, parts));
  // These names stand at the top of the site, so each must be among kSiteEntries, or LookAtTarget
  // would refuse to replace the site next time.
  for (std::size_t i = 0; i < player.size(); ++i) writer.File(kPlayerFiles[i], AsText(player[i]));
  writer.File("font.psf", AsText(font));
  // Made here so that it exists even when the disk folder holds no files; articles below likewise.
  writer.Folder("disk");
  for (std::size_t i = 0; i < files.size(); ++i) writer.File("disk/" + files[i].name, AsText(contents[i]));
  writer.Folder("articles");
  for (const PageArticle& article : disk.articles) writer.File(article.link, ArticlePage(disk, article));
}

}  // namespace

// stat follows links, so a link to a regular file counts. Whether the files can be read shows only
// in WriteContent.
bool HasPlayer(const std::string& folder) {
  return std::all_of(std::begin(kPlayerFiles), std::end(kPlayerFiles), [&](const char* name) {
    struct stat info {};
    return stat(platform::JoinPath(folder, name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  });
}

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
    // The last look for a signal, for one that came during the final file. PlaceSite then runs to
    // its end without asking, so its renames are not left half done on that account.
    if (platform::ReceivedSignal() != 0) throw Stop{SiteOutcome::Interrupted};
    if (!PlaceSite(*staging, target, request.singleFile, error)) {
      launcher::Report(kTargetUnwritable, shown, error);
      // PlaceSite leaves the staging folder standing when it fails, so this takes the same way out
      // as a failed write and has it removed.
      throw Stop{SiteOutcome::Refused};
    }
  } catch (const Stop& stop) {
    launcher::RemoveTree(*staging);
    return stop.outcome;
  }
  // Nothing is left to tidy: PlaceSite has renamed the staging folder into place, or moved its one
  // file out and removed it.
  return SiteOutcome::Written;
}

}  // namespace site
