// lsar's JSON: an object with "lsarFormatName", "lsarError" (0 when the
// whole archive was read), "lsarProperties" (the archive's own flags, such
// as "XADIsEncrypted") and "lsarContents", one object an entry with
// "XADFileName", "XADFileSize" and the flags "XADIsDirectory", "XADIsLink"
// and "XADIsEncrypted" (1 when set, absent when not). Read without
// exceptions: a field of the wrong type makes the listing no listing.
#include "launcher/lsar_listing.hpp"

#include <nlohmann/json.hpp>

#include "launcher/disk_tools.hpp"

namespace launcher {

namespace {

using nlohmann::json;

const json* Field(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A flag: absent is false, a number or a boolean tells; anything else is no flag.
std::optional<bool> Flag(const json& object, const char* key) {
  const json* field = Field(object, key);
  if (field == nullptr) return false;
  if (field->is_boolean()) return field->get<bool>();
  if (field->is_number_integer()) return field->get<std::int64_t>() != 0;
  return std::nullopt;
}

std::optional<ArchiveEntry> ReadEntry(const json& object) {
  if (!object.is_object()) return std::nullopt;
  const json* name = Field(object, "XADFileName");
  const json* size = Field(object, "XADFileSize");
  const auto directory = Flag(object, "XADIsDirectory");
  const auto link = Flag(object, "XADIsLink");
  const auto encrypted = Flag(object, "XADIsEncrypted");
  if (name == nullptr || !name->is_string() || !directory || !link || !encrypted) return std::nullopt;
  ArchiveEntry entry;
  entry.name = name->get<std::string>();
  entry.directory = *directory;
  entry.link = *link;
  entry.encrypted = *encrypted;
  if (size != nullptr && size->is_number_unsigned()) {
    entry.size = size->get<std::uint64_t>();
  } else if (size != nullptr || !entry.directory) {
    return std::nullopt;  // a file of no known size
  }
  return entry;
}

ToolResult RunOnArchive(const char* tool, std::vector<std::string> args, int archiveFd) {
  ToolRun run;
  run.tool = tool;
  run.args = std::move(args);
  run.args.push_back(std::string(kToolDiskPath));
  run.diskFd = archiveFd;
  return RunTool(run);
}

// Why lsar could not list the archive, in its own words: the last line of
// its plain listing (its JSON carries only a number).
CopyResult ListingFailure(const ToolResult& listed, int archiveFd) {
  if (!listed.found || !listed.started) return ToolFailure(listed, "lsar", {});
  const ToolResult plain = RunOnArchive("lsar", {"-nr", "-e", kNameEncoding}, archiveFd);
  std::string words = LastLine(plain.errors);
  if (words.empty()) words = LastLine(plain.output);
  return ToolFailure(listed, "lsar", words);
}

}  // namespace

std::optional<LsarListing> ParseLsarListing(std::string_view text) {
  const json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (!document.is_object()) return std::nullopt;
  LsarListing listing;
  const json* format = Field(document, "lsarFormatName");
  const json* error = Field(document, "lsarError");
  const json* contents = Field(document, "lsarContents");
  if (format != nullptr && format->is_string()) listing.format = format->get<std::string>();
  if (error != nullptr && (!error->is_number_integer() || error->get<std::int64_t>() != 0)) listing.complete = false;
  if (const json* properties = Field(document, "lsarProperties"); properties != nullptr && properties->is_object()) {
    listing.encrypted = Flag(*properties, "XADIsEncrypted").value_or(true);
  }
  if (contents == nullptr) return listing;
  if (!contents->is_array()) return std::nullopt;
  for (const json& object : *contents) {
    auto entry = ReadEntry(object);
    if (!entry) return std::nullopt;
    listing.entries.push_back(std::move(*entry));
  }
  return listing;
}

std::string_view LsarFormatName(DiskKind kind) {
  switch (kind) {
    case DiskKind::Arj: return "ARJ";
    case DiskKind::Lzh: return "LZH";
    case DiskKind::Arc: return "ARC";
    default: return {};
  }
}

CopyResult ListDosArchive(int archiveFd, DiskKind kind, LsarListing& listing) {
  const ToolResult listed = RunOnArchive("lsar", {"-j", "-nr", "-e", kNameEncoding}, archiveFd);
  auto parsed = listed.outputCut ? std::nullopt : ParseLsarListing(listed.output);
  if (!listed.Succeeded() || !parsed || !parsed->complete) return ListingFailure(listed, archiveFd);
  if (parsed->format != LsarFormatName(kind)) {
    return {CopyProblem::Damaged, "lsar leest het als " + (parsed->format.empty() ? "onbekend" : parsed->format)};
  }
  if (parsed->encrypted) return {CopyProblem::Encrypted, "het archief"};
  listing = std::move(*parsed);
  return {};
}

}  // namespace launcher
