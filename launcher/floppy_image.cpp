// mtools as a disk tool: "-i" with the tool's disk path names the image, "::" its root.
// An empty disk makes mdir and mcopy report that "::" is not found; that is
// told apart from an unreadable image by the listing's own words. Whatever
// fails because the image's directory or its chains are broken is told as
// damage to the image.
#include "launcher/floppy_image.hpp"

#include <vector>

#include "launcher/disk_tools.hpp"
#include "launcher/texts.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/utf8.hpp"

namespace launcher {

namespace {

constexpr std::string_view kRootPrefix = "::/";
// A short name's characters in a full listing: eight, a blank, three.
constexpr std::size_t kShortNameWidth = 12;
// Characters that no DOS call lets into a name (besides the control characters).
constexpr std::string_view kNeverInDosNames = "\"*/:<>?\\|";

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The number made of the digits of text, blanks between them skipped.
std::optional<std::uint64_t> GroupedNumber(std::string_view text) {
  std::uint64_t value = 0;
  bool any = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9' || value > (UINT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    any = true;
  }
  return any ? std::optional<std::uint64_t>(value) : std::nullopt;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

CopyResult AsImageDamage(CopyResult result) {
  if (result.problem == CopyProblem::Damaged) result.problem = CopyProblem::DamagedImage;
  return result;
}

// A line of a full listing that names an entry: not a heading, not a total
// (those start with a blank), not empty.
bool IsEntryLine(std::string_view line) {
  return !line.empty() && line.front() != ' ' && !line.starts_with("Directory for ") &&
         !line.starts_with("Total files listed:");
}

bool NeverInDosName(char32_t ch) {
  return ch < 0x20 || ch == 0x7F || (ch < 0x80 && kNeverInDosNames.find(static_cast<char>(ch)) != std::string_view::npos);
}

// The failure of a run of mtools. Where it could not read the image, what
// it says (in English: "Bad FAT entry 3847") is told in Dutch instead.
CopyResult MtoolsFailure(const ToolResult& result, std::string_view tool) {
  CopyResult failure = AsImageDamage(ToolFailure(result, tool, FirstLine(result.errors)));
  if (failure.problem == CopyProblem::DamagedImage) failure.detail = std::string(kMtoolsCannotRead);
  return failure;
}

bool SaysEmpty(const ToolResult& result) {
  return result.started && result.output.empty() && result.errors.find("not found") != std::string::npos;
}

ToolResult Mtools(std::string tool, std::vector<std::string> args, int imageFd) {
  ToolRun run;
  run.tool = std::move(tool);
  run.args = {"-i", std::string(kToolDiskPath)};
  run.args.insert(run.args.end(), args.begin(), args.end());
  run.diskFd = imageFd;
  return RunTool(run);
}

}  // namespace

std::optional<ImageNames> ParseBareListing(std::string_view listing, const DiskLimits& limits) {
  ImageNames names;
  for (std::string_view line : Lines(listing)) {
    if (line.empty()) continue;
    if (line.substr(0, kRootPrefix.size()) != kRootPrefix) return std::nullopt;
    std::string_view name = line.substr(kRootPrefix.size());
    const bool folder = !name.empty() && name.back() == '/';
    if (folder) name.remove_suffix(1);
    ++names.entries;
    if (!platform::NameStaysInside(name) && names.unsafeName.empty()) names.unsafeName = std::string(name);
    if (names.refusal.Ok()) names.refusal = CheckListedName(name, folder, limits);
  }
  return names;
}

std::optional<std::uint64_t> ParseListedBytes(std::string_view listing) {
  std::optional<std::uint64_t> total;
  for (std::string_view line : Lines(listing)) {
    const std::size_t bytes = line.rfind(" bytes");
    if (bytes == std::string_view::npos || bytes + 6 != line.size()) continue;
    std::size_t files = line.find(" files ");
    std::size_t word = 7;
    if (files == std::string_view::npos) {
      files = line.find(" file ");
      word = 6;
    }
    if (files == std::string_view::npos || files + word > bytes) continue;
    if (const auto value = GroupedNumber(line.substr(files + word, bytes - files - word))) total = value;
  }
  return total;
}

std::optional<std::string> DamagedShortName(std::string_view listing) {
  for (std::string_view line : Lines(listing)) {
    if (!IsEntryLine(line)) continue;
    std::string_view rest = line;
    bool damaged = false;
    for (std::size_t shown = 0; shown < kShortNameWidth && !rest.empty(); ++shown) {
      const platform::Utf8Char decoded = platform::DecodeUtf8(rest);
      damaged = damaged || (decoded.status == platform::Utf8Status::Ok && NeverInDosName(decoded.ch));
      rest.remove_prefix(decoded.length == 0 ? 1 : decoded.length);
    }
    if (!damaged) continue;
    std::string_view shortName = line.substr(0, line.size() - rest.size());
    while (!shortName.empty() && shortName.back() == ' ') shortName.remove_suffix(1);
    return std::string(shortName);
  }
  return std::nullopt;
}

CopyResult ReadFloppyImage(int imageFd, const std::string& to, const DiskLimits& limits) {
  const ToolResult bare = Mtools("mdir", {"-/", "-b", "-a", "::"}, imageFd);
  if (SaysEmpty(bare)) return {};
  if (!bare.Succeeded() || bare.outputCut) return MtoolsFailure(bare, "mdir");
  const ToolResult full = Mtools("mdir", {"-/", "-a", "::"}, imageFd);
  if (!full.Succeeded() || full.outputCut) return MtoolsFailure(full, "mdir");
  if (const auto damaged = DamagedShortName(full.output)) {
    return {CopyProblem::DamagedImage, "een naam die DOS nooit schrijft: " + *damaged};
  }
  const auto names = ParseBareListing(bare.output, limits);
  if (!names) return {CopyProblem::DamagedImage, "de inhoudsopgave van mdir is geen lijst van namen"};
  if (!names->refusal.Ok()) return names->refusal;
  if (names->entries > limits.maxEntries) return {CopyProblem::TooLarge, {}};
  const auto bytes = ParseListedBytes(full.output);
  if (!bytes) return {CopyProblem::DamagedImage, "de inhoudsopgave van mdir noemt geen totaal"};
  if (*bytes > limits.maxBytes) return {CopyProblem::TooLarge, {}};

  ToolRun copy;
  copy.tool = "mcopy";
  copy.args = {"-i", std::string(kToolDiskPath), "-s", "-n", "-m", "::*", to};
  copy.diskFd = imageFd;
  copy.workDir = to;
  copy.fileSizeLimit = limits.maxBytes + 1;
  const ToolResult copied = RunTool(copy);
  if (!copied.Succeeded()) return MtoolsFailure(copied, "mcopy");
  return AsImageDamage(CheckCopiedTree(to, limits, *bytes));
}

}  // namespace launcher
