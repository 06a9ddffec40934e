// File helpers: the size of an open file, and finding a file by name the way
// the viewer's users expect: as given, beside the program, along PATH, with
// an exact name winning over one that differs only in case.
#include "toolkit/files.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "toolkit/text.hpp"

namespace toolkit {

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The entry of directory dir whose name equals name case-insensitively; the
// first in byte order when there are several; empty when none.
std::string MatchInDirectory(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return {};
  const std::string wanted = UpperCase(name);
  std::string best;
  while (const dirent* entry = readdir(d)) {
    const std::string candidate = entry->d_name;
    if (candidate.size() != name.size() || UpperCase(candidate) != wanted) continue;
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(d);
  return best;
}

std::string Joined(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

long OpenFileSize(int fd) {
  const off_t here = lseek(fd, 0, SEEK_CUR);
  if (here < 0) return -1;
  const off_t end = lseek(fd, 0, SEEK_END);
  if (lseek(fd, here, SEEK_SET) != here || end < 0) return -1;
  return static_cast<long>(end);
}

std::string MatchPath(const std::string& path) {
  if (path.empty()) return {};
  if (Exists(path)) return path;
  std::string matched = path.front() == '/' ? "/" : "";
  for (const std::string& part : Components(path)) {
    std::string next = Joined(matched, part);
    if (part != "." && part != ".." && !Exists(next)) {
      const std::string found = MatchInDirectory(matched, part);
      if (found.empty()) return {};
      next = Joined(matched, found);
    }
    matched = next;
  }
  if (path.back() == '/') matched += '/';
  return Exists(matched) ? matched : std::string();
}

std::string ExecutableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) return DirectoryPart(std::string(buffer.data(), static_cast<size_t>(n)));
    buffer.resize(buffer.size() * 2);
  }
}

bool LocateFile(const std::string& name, std::string& fullName) {
  if (name.empty()) return false;
  std::vector<std::string> places = {name};
  if (name.front() != '/') {
    if (const std::string own = ExecutableDirectory(); !own.empty()) places.push_back(Joined(own, name));
    if (const char* pathVariable = std::getenv("PATH")) {
      const std::string value = pathVariable;
      size_t start = 0;
      while (start <= value.size()) {
        size_t end = value.find(':', start);
        if (end == std::string::npos) end = value.size();
        if (end > start) places.push_back(Joined(value.substr(start, end - start), name));
        start = end + 1;
      }
    }
  }
  for (const std::string& place : places) {
    if (std::string found = MatchPath(place); !found.empty()) {
      fullName = found;
      return true;
    }
  }
  return false;
}

}  // namespace toolkit
