// The titles are read side by side, each disk through the launcher in a
// job of its own (platform/system/parallel_jobs), which writes the title
// it found; then the menu's loop runs with a reader that launches disks.
#include "hosts/disk_chooser.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "hosts/program_terminal.hpp"
#include "hosts/screen_options.hpp"
#include "hosts/terminal_runner.hpp"
#include "launcher/disk_collection.hpp"
#include "menu/article_list.hpp"
#include "menu/menu_loop.hpp"
#include "platform/system/error_capture.hpp"
#include "platform/system/parallel_jobs.hpp"
#include "platform/system/signal_relay.hpp"
#include "platform/system/system_text.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "toolkit/toolkit.hpp"

namespace hosts {

namespace {

constexpr std::size_t kLabelBytes = 64 * 1024;
constexpr std::size_t kTitleColumns = 60;
constexpr std::string_view kHeadingBefore = "Diskettes in ";
constexpr std::string_view kContentsLine = "Kies een diskette";
constexpr std::string_view kKeysLine = "Cijfer of pijltjes en Enter: starten    Esc of q: stoppen";

// The launcher's run of a disk that writes its heading on standard output.
class HeadingRunner final : public launcher::DiskRunner {
 public:
  int Run(launcher::PrivateFolder&, const std::string& disk, bool) override {
    const std::string heading = menu::ReadDiskContents(disk).heading;
    std::fwrite(heading.data(), 1, heading.size(), stdout);
    return 0;
  }
};

std::string LabelOf(const std::string& path) {
  std::vector<std::uint8_t> head(kLabelBytes);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  const ssize_t n = read(fd, head.data(), head.size());
  close(fd);
  head.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return launcher::VolumeLabel(head);
}

std::vector<menu::Article> DiskLines(const std::vector<std::string>& disks) {
  std::vector<menu::Article> lines(disks.size());
  const auto heading = [&](std::size_t i) {
    HeadingRunner runner;
    return launcher::Launch(disks[i], runner);
  };
  platform::RunJobs(disks.size(), static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN))), heading,
                    [&](std::size_t i, const platform::JobEnd& end) { lines[i].title = end.output.substr(0, kTitleColumns); });
  platform::RemoveSignalRelay();
  for (std::size_t i = 0; i < disks.size(); ++i) {
    lines[i].path = disks[i];
    lines[i].shownName = platform::Utf8ToCp437(platform::NamePart(disks[i]));
    if (lines[i].title.empty()) lines[i].title = LabelOf(disks[i]);
    if (lines[i].title.empty()) lines[i].title = lines[i].shownName;
  }
  return lines;
}

// The chooser's reader: the disk run as qel runs it, its messages kept for the notice.
class DiskReader final : public menu::ArticleReader {
 public:
  explicit DiskReader(const ProgramPlaces& places) : places_(places) {}
  menu::ReadOutcome Read(const std::string& path) override {
    menu::ReadOutcome outcome;
    platform::StandardErrorCapture errors;
    // The launcher's relay takes the signals over from the terminal's
    // console while the disk runs (so its private folder goes, whatever
    // ends it), and gives them back after.
    platform::InstallSignalRelay();
    const int exitCode = LaunchOnTerminal(path, places_, false, PlainLinesWanted());
    platform::RemoveSignalRelay();
    const std::string text = errors.Text();
    const std::string line = text.substr(0, text.find('\n'));
    if (exitCode != 0 && !line.empty()) outcome.notice = platform::Utf8ToCp437(line);
    return outcome;
  }

 private:
  const ProgramPlaces& places_;
};

}  // namespace

int ChooseDisk(const std::string& folder, const std::vector<std::string>& disks, const ProgramPlaces& places) {
  menu::MenuState state;
  std::string name = folder;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  state.heading = std::string(kHeadingBefore) + platform::Utf8ToCp437(platform::Printable(platform::NamePart(name)));
  state.contentsLine = kContentsLine;
  state.keysLine = kKeysLine;
  state.articles = DiskLines(disks);
  std::string error;
  auto console = OpenProgramTerminal(kChooserScreen, PlainLinesWanted(), error);
  if (!console) {
    std::fprintf(stderr, "qel: %s\n", error.c_str());
    return launcher::kExitUnreadableDisk;
  }
  toolkit::Toolkit tk(*console);
  DiskReader reader(places);
  const platform::ProgramOutcome outcome = menu::RunMenu(tk, state, reader);
  tk.Release();
  if (outcome.signal != 0) platform::EndBySignal(outcome.signal);
  return outcome.exitCode;
}

}  // namespace hosts
