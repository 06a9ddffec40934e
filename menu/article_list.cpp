// Finding a disk's articles. Only the first few kilobytes of each file are
// read, for its title and for what it is: a program (by the one rule of
// program kinds) or data (a NUL byte, or more control bytes than a text
// holds, before the Ctrl-Z that ends a text) is no article, whatever its
// name. An ANSI picture is an article by its head and its end
// (art/art_file.hpp), whatever its head holds.
#include "menu/article_list.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "art/art_file.hpp"
#include "menu/index_file.hpp"
#include "menu/texts.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/folder_lookup.hpp"
#include "platform/system/program_kind.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"
#include "toolkit/text.hpp"

namespace menu {

namespace {

constexpr std::size_t kHeadBytes = 8192;
constexpr int kMaxDepth = 3;
// The disk's own files beside its articles: the intro's, and the index.
constexpr std::array<std::string_view, 3> kDiskFiles = {"R.ASC", "REMS.ASC", "MENU.IDX"};
// A text holds at most one control byte (beside tabs, line and page ends
// and the escapes of ANSI pictures) in this many: a PC text's pictures
// (☺, ♥, ►) are few, a binary file's control bytes many.
constexpr std::size_t kBytesPerControl = 32;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// O_NONBLOCK keeps the open from waiting for a writer should path be a FIFO. A file that can't be
// opened or read gives an empty string, just as an empty file does.
std::string ReadHead(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  std::string head(kHeadBytes, '\0');
  const ssize_t n = platform::ReadFully(fd, head.data(), head.size());
  close(fd);
  head.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return head;
}

// The title a file gives itself: an ANSI picture's SAUCE title (its first
// line is escape sequences), a text's first line.
std::string OwnTitle(const std::string& path) {
  if (const art::ArtGlance glance = art::GlanceAtFile(path); glance.isArt) {
    return glance.sauce ? glance.sauce->title : std::string();
  }
  return FirstLineTitle(ReadHead(path));
}

Article MakeArticle(const std::string& path, std::string title) {
  Article article{path, std::move(title), platform::TextAsCp437(platform::NamePart(path), false)};
  if (article.title.empty()) article.title = OwnTitle(path);
  if (article.title.empty()) article.title = article.shownName;
  return article;
}

// A file whose bytes read as text, or an ANSI picture whatever its bytes
// (the viewer shows it in its art view).
bool IsListed(const std::string& path) { return ReadsAsText(ReadHead(path)) || art::GlanceAtFile(path).isArt; }

// There is no file to take a first line from, so an entry without a title goes straight to its
// name. The path is built from the index's own spelling.
Article MissingArticle(const std::string& folder, const IndexEntry& entry) {
  Article article{platform::JoinPath(folder, entry.fileName), entry.title,
                  platform::TextAsCp437(platform::NamePart(entry.fileName), false), true};
  if (article.title.empty()) article.title = article.shownName;
  return article;
}

// The index's articles, those that are not on the disk marked (a name in
// code page 437 is also tried as UTF-8); none when not one of them is there.
std::vector<Article> ArticlesOfIndex(const std::string& folder, const IndexFile& index) {
  std::vector<Article> articles;
  bool anyFound = false;
  for (const IndexEntry& entry : index.entries) {
    std::string found = platform::MatchPath(platform::JoinPath(folder, entry.fileName));
    if (found.empty()) found = platform::MatchPath(platform::JoinPath(folder, platform::Cp437ToUtf8(entry.fileName)));
    if (!found.empty() && IsRegularFile(found)) {
      articles.push_back(MakeArticle(found, entry.title));
      anyFound = true;
    } else {
      articles.push_back(MissingArticle(folder, entry));
    }
  }
  // An empty result makes ReadDiskContents search the folders instead, so an index that fits
  // nothing on the disk can't hide its files.
  if (!anyFound) articles.clear();
  return articles;
}

// Where path stands inside the disk in folder: the path without the folder in front.
std::string PathInsideDisk(const std::string& folder, const std::string& path) {
  const std::string prefix = platform::JoinPath(folder, "");
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// Names that several articles share (without regard to case) are shown with their folders.
void ShowFoldersOfSharedNames(const std::string& folder, std::vector<Article>& articles) {
  // All names are counted before one is changed. With A/INFO.TXT and B/info.txt the count under
  // INFO.TXT is 2, so both get their folder; each article looks up its own name before replacing
  // it, so the counts stay valid.
  std::map<std::string, int> uses;
  for (const Article& article : articles) ++uses[toolkit::UpperCase(article.shownName)];
  for (Article& article : articles) {
    if (uses[toolkit::UpperCase(article.shownName)] > 1) {
      article.shownName = platform::TextAsCp437(PathInsideDisk(folder, article.path), false);
    }
  }
}

bool IsDiskFile(std::string_view name) {
  return std::any_of(kDiskFiles.begin(), kDiskFiles.end(),
                     [&](std::string_view own) { return platform::SameNameIgnoringCase(name, own); });
}

bool IsTextControl(unsigned char byte) {
  return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r' && byte != 0x1B) || byte == 0x7F;
}

// A folder that can't be listed counts as empty, so the rest of the disk is still shown.
std::vector<std::string> SortedNames(const std::string& folder) {
  std::vector<std::string> names = platform::FolderNames(folder).value_or(std::vector<std::string>());
  std::erase_if(names, [](const std::string& name) { return name.front() == '.'; });  // hidden files too
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return toolkit::UpperCase(a) < toolkit::UpperCase(b);
  });
  return names;
}

// The files of folder that read as text, then those of its folders.
void CollectTextFiles(const std::string& folder, int depth, std::vector<Article>& articles) {
  std::vector<std::string> folders;
  for (const std::string& name : SortedNames(folder)) {
    const std::string path = platform::JoinPath(folder, name);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      folders.push_back(path);
    } else if (S_ISREG(info.st_mode) && !(depth == 0 && IsDiskFile(name)) && IsListed(path)) {
      articles.push_back(MakeArticle(path, {}));
    }
  }
  if (depth + 1 >= kMaxDepth) return;
  for (const std::string& sub : folders) CollectTextFiles(sub, depth + 1, articles);
}

}  // namespace

// Ctrl-Z ends the text, as in DOS. CR and LF each end a line, so CR LF yields an extra empty line,
// which is skipped like other blank ones. From "\r\n\tHallo  \r\n" the third line becomes " Hallo
// ", and characters 1 to 5 give "Hallo".
std::string FirstLineTitle(std::string_view bytes) {
  const std::string text = platform::TextAsCp437(bytes.substr(0, bytes.find('\x1A')), true);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    std::string line(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::replace(line.begin(), line.end(), '\t', ' ');
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
  }
  return {};
}

bool ReadsAsText(std::string_view head) {
  if (platform::KindOfProgram(head, std::nullopt) != platform::ProgramKind::NotAProgram) return false;
  const std::string_view text = head.substr(0, head.find('\x1A'));
  // Nothing before the Ctrl-Z is no text either (an ARC archive starts so).
  if (text.empty() != head.empty() || text.find('\0') != std::string_view::npos) return false;
  const auto controls = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return IsTextControl(static_cast<unsigned char>(c)); }));
  return controls * kBytesPerControl <= text.size();
}

// The index goes first and the search runs only when it yields no articles; a heading it gave is
// kept either way. Shared names come last because they can be told only from the full list.
DiskContents ReadDiskContents(const std::string& folder) {
  DiskContents contents;
  const std::string indexPath = platform::MatchPath(platform::JoinPath(folder, kIndexFileName));
  if (!indexPath.empty() && IsRegularFile(indexPath)) {
    const int fd = open(indexPath.c_str(), O_RDONLY | O_CLOEXEC);
    // At most 256 KiB of the index is used. A failed open or read leaves bytes empty, which parses
    // to no entries and so leads to the search.
    std::string bytes(256 * 1024, '\0');
    const ssize_t n = fd >= 0 ? platform::ReadFully(fd, bytes.data(), bytes.size()) : -1;
    if (fd >= 0) close(fd);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const IndexFile index = ParseIndexFile(bytes);
    contents.heading = index.heading;
    contents.articles = ArticlesOfIndex(folder, index);
  }
  if (contents.articles.empty()) CollectTextFiles(folder, 0, contents.articles);
  ShowFoldersOfSharedNames(folder, contents.articles);
  return contents;
}

}  // namespace menu
