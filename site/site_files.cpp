// Reads by descriptor and fstat; writes with O_EXCL, so a file of the
// folder being built is never one that stood there before.
#include "site/site_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "site/texts.hpp"
#include "site/web_text.hpp"

namespace site {

namespace fs = std::filesystem;

bool ReadWhole(const std::string& path, Bytes& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (ok) {
    // The size is the one fstat gave; a file that shrinks before it is read yields fewer bytes and
    // counts as a failure.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    ok = platform::ReadFully(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  const int error = errno;
  close(fd);
  errno = error;
  return ok;
}

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<DiskFile> DiskFiles(const std::string& folder) {
  std::vector<DiskFile> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // is_regular_file follows links, so a link to a file would pass without the second test.
    // Linked folders are not entered, as the iterator does not follow them by default.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const std::string relative = it->path().lexically_relative(folder).string();
    std::string name;
    // Each component is converted by itself, so the "/" between folders is put in here and does
    // not pass through the conversion.
    for (std::string_view part : platform::PathComponents(relative)) {
      if (!name.empty()) name += '/';
      name += NameAsUtf8(part);
    }
    files.push_back({it->path().string(), name});
  }
  std::sort(files.begin(), files.end(), [](const DiskFile& a, const DiskFile& b) { return a.name < b.name; });
  return files;
}

void Writer::Folder(const std::string& relative) {
  const std::string path = platform::JoinPath(folder_, relative);
  // A folder that stands already is no failure: Folders comes here again for every file below the
  // same folder.
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail(relative);
}

void Writer::File(const std::string& relative, std::string_view bytes) {
  // Asked before each file, so a signal stops the build between files, without a message.
  if (platform::ReceivedSignal() != 0) throw Stop{SiteOutcome::Interrupted};
  const std::string path = platform::JoinPath(folder_, relative);
  const std::string folder = platform::DirectoryPart(relative);
  if (!folder.empty()) Folders(folder);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const bool ok = fd >= 0 && platform::WriteFully(fd, bytes.data(), bytes.size());
  const int error = errno;
  // The system may report a failed write only at close. After a good write the reason is close's
  // own errno, so Fail is called before the saved one is put back.
  if (fd >= 0 && close(fd) != 0 && ok) Fail(relative);
  errno = error;
  if (!ok) Fail(relative);
}

bool Writer::MoveIn(const std::string& relative, const std::string& from) {
  const std::string folder = platform::DirectoryPart(relative);
  if (!folder.empty()) Folders(folder);
  const std::string path = platform::JoinPath(folder_, relative);
  struct stat info {};
  // rename would silently replace a file at the target, so anything there, even a dangling link,
  // makes the move fail first.
  if (lstat(path.c_str(), &info) == 0 || rename(from.c_str(), path.c_str()) != 0) return false;
  // Readable as every file the site writes: the modes the user gives new files.
  const mode_t mask = umask(0);
  // umask can be read only by setting it, so it is put back at once. With a mask of 022 the file
  // gets 0644.
  umask(mask);
  chmod(path.c_str(), 0666 & ~mask);
  return true;
}

// Unlike File and MoveIn this makes no folders: the one relative lies in must exist already.
void Writer::CopyOf(const std::string& relative, const std::string& from) {
  if (platform::ReceivedSignal() != 0) throw Stop{SiteOutcome::Interrupted};
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    launcher::Report(launcher::kUnreadable, from, platform::ReasonText(errno));
    throw Stop{SiteOutcome::Refused};
  }
  const std::string path = platform::JoinPath(folder_, relative);
  const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  bool ok = out >= 0;
  while (ok) {
    // The null offsets make the kernel use and advance both files' own positions, so each turn
    // goes on where the last one ended, with at most 1 GiB a call.
    const ssize_t n = copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
    if (n == 0) break;
    // A call interrupted by a signal is simply repeated; other errors end the loop with errno set
    // for Fail.
    ok = n > 0 || errno == EINTR;
  }
  const int error = errno;
  close(in);
  if (out >= 0 && close(out) != 0 && ok) Fail(relative);
  errno = error;
  if (!ok) Fail(relative);
}

// mkdir makes one level at a time, so parents come first: "a/b/c" makes "a", then "a/b", then
// "a/b/c".
void Writer::Folders(const std::string& relative) {
  std::string path;
  for (std::string_view part : platform::PathComponents(relative)) {
    path = platform::JoinPath(path, part);
    Folder(path);
  }
}

// Reads errno, so callers must come here before any call that could change it, or restore it
// first.
void Writer::Fail(const std::string& relative) {
  launcher::Report(kTargetUnwritable, platform::JoinPath(shown_, relative), platform::ReasonText(errno));
  throw Stop{SiteOutcome::Refused};
}

}  // namespace site
