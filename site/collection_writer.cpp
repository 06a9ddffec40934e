// The build, step by step: the target looked at, the shared files read,
// the plan made; the disks to build run as jobs, each into a work folder
// of its own beside its place (so it moves in by renaming); then, here,
// the words of each new disk join the index, the folders are put in place
// and the shared files written where their bytes changed.
#include "site/collection_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "launcher/disk_collection.hpp"
#include "launcher/launch.hpp"
#include "launcher/private_folder.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/system/parallel_jobs.hpp"
#include "site/web_text.hpp"
#include "platform/pixels/psf_font.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"
#include "site/collection_pages.hpp"
#include "site/collection_plan.hpp"
#include "site/collection_target.hpp"
#include "site/disk_part.hpp"
#include "site/player_files.hpp"
#include "site/progress_line.hpp"
#include "site/search_index.hpp"
#include "site/sha256.hpp"
#include "site/site_files.hpp"
#include "site/site_pages.hpp"
#include "site/texts.hpp"
#include "site/web_font.hpp"

namespace site {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLabelBytes = 64 * 1024;
// The index's recent part is merged into its base past these.
constexpr std::size_t kRecentMostBytes = 1 << 20;
constexpr std::size_t kRecentMostDisks = 64;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ".NAME" + suffix beside path: a work file's or folder's name the next build knows.
std::string HiddenBeside(const std::string& path, std::string_view suffix) {
  std::string name(1, '.');
  name.append(platform::NamePart(path)).append(suffix);
  return platform::JoinPath(platform::DirectoryPart(path), name);
}

std::string WorkFolder(const std::string& root, const std::string& slug) {
  return HiddenBeside(platform::JoinPath(root, slug), ".qel-new");
}

// The launcher's run of a disk that writes its part.
class PartRunner final : public launcher::DiskRunner {
 public:
  explicit PartRunner(DiskPartRequest request) : request_(std::move(request)) {}
  int Run(launcher::PrivateFolder&, const std::string& disk, bool) override {
    request_.diskFolder = disk;
    return WriteDiskPart(request_) ? 0 : launcher::kExitUnreadableDisk;
  }

 private:
  DiskPartRequest request_;
};

// In the job: the record's last facts from the source, then the disk through the launcher.
int BuildDisk(const CollectionRequest& request, DiskRecord record, const std::string& root) {
  if (!record.original.empty()) {
    record.sha256 = FileSha256Hex(record.source);
    Bytes head;
    const int fd = open(record.source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      head.resize(kLabelBytes);
      const ssize_t n = read(fd, head.data(), head.size());
      head.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      close(fd);
    }
    record.label = NameAsUtf8(launcher::VolumeLabel(head));
  }
  DiskPartRequest part;
  part.folder = WorkFolder(root, record.slug);
  part.shown = platform::JoinPath(request.target, record.slug);
  part.collection = std::string(kCollectionTitle);
  part.generator = request.generator;
  part.fontCredit = request.fontCredit;
  part.pictures = request.pictures;
  part.record = std::move(record);
  const std::string source = part.record.source;
  PartRunner runner(std::move(part));
  return launcher::Launch(source, runner);
}

// A shared file, written (by a new file renamed over it) only when its bytes change.
bool WriteIfChanged(const std::string& root, const std::string& relative, std::string_view bytes, std::string& error) {
  const std::string path = platform::JoinPath(root, relative);
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) == bytes.size() && ReadText(path) == bytes) {
    return true;
  }
  fs::create_directories(fs::path(path).parent_path());
  // Hidden, and known as work by the next build, should this one stop here.
  const std::string fresh = HiddenBeside(path, ".qel-new");
  unlink(fresh.c_str());
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const bool written = fd >= 0 && platform::WriteFully(fd, bytes.data(), bytes.size());
  const bool closed = fd >= 0 && close(fd) == 0;
  if (written && closed && rename(fresh.c_str(), path.c_str()) == 0) return true;
  error = platform::Printable(relative) + ": " + platform::ReasonText(errno);
  unlink(fresh.c_str());
  return false;
}

// Puts a built work folder at its place, the earlier folder swapped out whole.
bool PlaceFolder(const std::string& work, const std::string& place) {
  if (rename(work.c_str(), place.c_str()) == 0) return true;
  const std::string aside = HiddenBeside(place, ".qel-old");
  if (rename(place.c_str(), aside.c_str()) != 0) return false;
  if (rename(work.c_str(), place.c_str()) != 0) {
    rename(aside.c_str(), place.c_str());
    return false;
  }
  launcher::RemoveTree(aside);
  return true;
}

// The words a built part left, into the index under the disk's number.
void TakeWords(const std::string& work, int number, SearchIndex& index) {
  const std::string path = platform::JoinPath(work, kWordsFile);
  std::istringstream lines(ReadText(path));
  unlink(path.c_str());
  std::map<int, std::vector<WordPlace>> articles;
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    articles[std::atoi(line.c_str())].push_back({line.substr(tab2 + 1), std::atoi(line.c_str() + tab1 + 1)});
  }
  for (const auto& [article, words] : articles) index.AddArticle(number, article, words);
}

// The message of a job that failed, without qel's own name in front.
std::string Reason(const platform::JobEnd& end) {
  std::string text = end.errors.substr(0, end.errors.find('\n'));
  if (text.starts_with("qel: ")) text.erase(0, 5);
  return text.empty() ? "exit " + std::to_string(end.exitCode) : text;
}

// One build of the collection, from the plan to the site in place.
class Build {
 public:
  Build(const CollectionRequest& request, CollectionTarget target, std::string root)
      : request_(request), target_(std::move(target)), root_(std::move(root)) {}

  // The shared files first, so a missing one costs nothing.
  bool ReadShared() {
    for (const PlayerFile& file : kPlayerFiles) {
      if (!Read(std::string(file.name))) return false;
    }
    for (const char* name : kCollectionFiles) {
      if (!Read(name)) return false;
    }
    const Bytes psf = platform::WritePsf(request_.glyphs);
    shared_["font.psf"] = AsText(psf);
    shared_[kWebFontFile] = AsText(WebFont(request_.glyphs));
    if (request_.pictures != nullptr) shared_[kFaviconFile] = AsText(request_.pictures->Favicon());
    // The font's dots and its credit on every page: another font builds every disk again.
    const std::span<const std::uint8_t> credit(reinterpret_cast<const std::uint8_t*>(request_.fontCredit.data()),
                                               request_.fontCredit.size());
    build_ = request_.generator + " " + Sha256Hex(psf) + " " + Sha256Hex(credit);
    return true;
  }

  // The disks built; false when a signal came. This process stays small
  // meanwhile (each job is a fork of it): the index is read and grown after.
  bool BuildDisks() {
    const bool indexThere = target_.earlierCollection && fs::is_directory(fs::path(root_) / "search" / "s");
    plan_ = PlanCollection(request_.disks, target_.previous, root_, build_, target_.earlierCollection && !indexThere);
    for (const std::string& missing : plan_.missing) LeaveOut(missing, launcher::FillIn(launcher::kMissing, platform::Printable(missing)));
    std::vector<std::size_t> jobs;
    for (std::size_t i = 0; i < plan_.disks.size(); ++i) {
      if (plan_.disks[i].build) {
        launcher::RemoveTree(WorkFolder(root_, plan_.disks[i].record.slug));
        jobs.push_back(i);
      }
    }
    ProgressLine progress(jobs.size(), request_.progress);
    const bool whole = platform::RunJobs(
        jobs.size(), request_.jobs,
        [&](std::size_t j) { return BuildDisk(request_, plan_.disks[jobs[j]].record, root_); },
        [&](std::size_t j, const platform::JobEnd& end) {
          Finish(plan_.disks[jobs[j]], end, progress);
          progress.Step();
        });
    progress.Done();
    return whole;
  }

  // The disks' folders in place, the removed ones gone, the index and the shared files written.
  bool Complete(std::string& error) {
    std::set<int> renewed;
    for (const DiskRecord& gone : plan_.removed) {
      launcher::RemoveTree(platform::JoinPath(root_, gone.slug));
      renewed.insert(gone.number);
    }
    for (const PlannedDisk& disk : plan_.disks) {
      if (disk.build) renewed.insert(disk.record.number);
    }
    CollectionInfo info;
    info.generator = request_.generator;
    info.fontCredit = request_.fontCredit;
    info.siteUrl = request_.siteUrl;
    if (target_.earlierCollection) ReadSearchFacts(ReadText(platform::JoinPath(root_, "index.html")), info);
    // A rebuild adds to the index's recent part while it is small; a new
    // collection (or a recent part grown large) writes the base.
    const bool recent = target_.earlierCollection && !plan_.rebuildAll;
    if (recent) {
      recent_.Read(platform::JoinPath(root_, "search"), IndexPart::Recent);
      recent_.RemoveDisks(renewed);
      info.renewed.insert(renewed.begin(), renewed.end());
    }
    for (PlannedDisk& disk : plan_.disks) {
      if (disk.build && left_.count(disk.record.slug) == 0) Place(disk, recent ? recent_ : base_);
    }
    std::vector<DiskRecord> records;
    for (PlannedDisk& disk : plan_.disks) {
      if (left_.count(disk.record.slug) != 0) continue;
      if (disk.touched && !WriteIfChanged(root_, disk.record.slug + "/" + kDiskRecordFile, RecordJson(disk.record), error)) {
        return false;
      }
      records.push_back(disk.record);
    }
    if (records.empty()) return false;
    if (!recent || !renewed.empty()) WriteIndex(recent, info);
    Take(CatalogueFiles(records, platform::JoinPath(root_, "search"), info.disksPerChunk), {"c"});
    shared_["index.html"] = CollectionPage(records, info);
    shared_[kCollectionRecord] = CollectionJson(records, info);
    shared_["sitemap.xml"] = Sitemap(records, info);
    shared_["robots.txt"] = RobotsText(info);
    for (const auto& [name, text] : shared_) {
      if (!WriteIfChanged(root_, name, text, error)) return false;
    }
    written_ = records.size();
    return true;
  }

  // Work folders a stop left behind.
  void RemoveWork() {
    for (const PlannedDisk& disk : plan_.disks) launcher::RemoveTree(WorkFolder(root_, disk.record.slug));
  }

  std::size_t LeftOut() const { return left_.size() + plan_.missing.size(); }
  std::size_t Built() const { return built_; }
  std::size_t Written() const { return written_; }

 private:
  bool Read(const std::string& name) {
    Bytes bytes;
    if (!ReadWhole(platform::JoinPath(request_.webFolder, name), bytes)) {
      launcher::Report(kPlayerUnreadable, request_.webFolder, platform::ReasonText(errno));
      return false;
    }
    shared_[name] = AsText(bytes);
    return true;
  }

  // A job's end: a disk that failed is told and left out at once.
  void Finish(PlannedDisk& disk, const platform::JobEnd& end, ProgressLine& progress) {
    if (end.exitCode == 0) return;
    progress.Clear();
    LeaveOut(disk.record.source, Reason(end));
    LeftOut(disk);
  }

  void LeftOut(const PlannedDisk& disk) {
    left_.insert(disk.record.slug);
    launcher::RemoveTree(WorkFolder(root_, disk.record.slug));
    launcher::RemoveTree(platform::JoinPath(root_, disk.record.slug));
  }

  // The index written: the recent part alone while it stays small, else
  // the base, with the recent part merged into it.
  void WriteIndex(bool recent, CollectionInfo& info) {
    const std::string search = platform::JoinPath(root_, "search");
    if (recent && recent_.PlainBytes() <= kRecentMostBytes && info.renewed.size() <= kRecentMostDisks) {
      Take(recent_.Files(IndexPart::Recent, info.recentShards), {"r"});
      if (recent_.PlainBytes() == 0) info.recentShards = 0;
      return;
    }
    if (recent) {
      base_.Read(search, IndexPart::Base);
      base_.RemoveDisks(info.renewed);
      base_.Merge(recent_);
    }
    info.renewed.clear();
    info.recentShards = 0;
    Take(base_.Files(IndexPart::Base, info.searchShards), {"s", "w", "r"});
  }

  // Files of the index to write (those with bytes); the others of these parts go.
  void Take(const std::map<std::string, std::optional<std::string>>& files, std::initializer_list<const char*> parts) {
    for (const auto& [name, text] : files) {
      if (text) shared_["search/" + name] = *text;
    }
    std::error_code error;
    for (const char* part : parts) {
      for (fs::directory_iterator it(fs::path(root_) / "search" / part, error), end; !error && it != end; it.increment(error)) {
        const std::string name = std::string(part) + "/" + it->path().filename().string();
        if (files.count(name) == 0) fs::remove(it->path(), error);
      }
    }
  }

  // A built disk's record and words taken, its folder put in place.
  void Place(PlannedDisk& disk, SearchIndex& index) {
    const std::string work = WorkFolder(root_, disk.record.slug);
    auto record = ParseRecord(ReadText(platform::JoinPath(work, kDiskRecordFile)));
    if (record) TakeWords(work, record->number, index);
    if (!record || !PlaceFolder(work, platform::JoinPath(root_, disk.record.slug))) {
      LeaveOut(disk.record.source, platform::Printable(platform::JoinPath(request_.target, disk.record.slug)));
      LeftOut(disk);
      return;
    }
    disk.record = std::move(*record);
    ++built_;
  }

  // The reason names the disk (the launcher's messages do); else its name goes before it.
  void LeaveOut(const std::string& source, const std::string& why) {
    const std::string name = platform::NamePart(source);
    launcher::Report(kDiskLeftOut, why.find(name) == std::string::npos ? platform::Printable(source) + ": " + why : why);
  }

  const CollectionRequest& request_;
  CollectionTarget target_;
  std::string root_;
  std::string build_;
  std::map<std::string, std::string> shared_;
  CollectionPlan plan_;
  SearchIndex base_;    // the index's base: all of it in a new collection
  SearchIndex recent_;  // its recent part: the disks a rebuild renewed
  std::set<std::string> left_;
  std::size_t built_ = 0;
  std::size_t written_ = 0;
};

}  // namespace

int WriteCollection(const CollectionRequest& request) {
  CollectionTarget target = LookAtCollectionTarget(request.target);
  const std::string shown = target.target.path;
  if (target.target.kind == TargetKind::Taken) {
    launcher::Report(kTargetTaken, shown, target.target.why);
    return launcher::kExitUnreadableDisk;
  }
  for (const std::string& leftover : target.leftovers) launcher::RemoveTree(leftover);
  std::string error;
  std::optional<std::string> staging;
  if (!target.earlierCollection) {
    staging = MakeStaging(target.target, error);
    if (!staging) {
      launcher::Report(kTargetUnwritable, shown, error);
      return launcher::kExitUnreadableDisk;
    }
  }
  const std::string root = staging ? *staging : target.target.path;
  const Target place = target.target;
  Build build(request, std::move(target), root);
  const bool read = build.ReadShared();
  const bool whole = read && build.BuildDisks();
  if (!whole && platform::ReceivedSignal() != 0) {
    build.RemoveWork();
    if (staging) launcher::RemoveTree(*staging);
    platform::EndBySignal(platform::ReceivedSignal());
  }
  bool complete = read && build.Complete(error);
  if (complete && staging && !PlaceSite(*staging, place, false, error)) complete = false;
  if (!complete) {
    if (!error.empty()) launcher::Report(kTargetUnwritable, shown, error);
    if (staging) launcher::RemoveTree(*staging);
    return launcher::kExitUnreadableDisk;
  }
  launcher::Report(kCollectionSummary, shown,
                   launcher::FillIn(kCollectionCounts, std::to_string(build.Written()), std::to_string(build.Built())));
  return build.LeftOut() > 0 ? 1 : 0;
}

}  // namespace site
