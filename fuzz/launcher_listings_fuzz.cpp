// The listings qel reads from unzip, lsar and mdir, from any bytes and from
// listings made up of entries drawn from the input. Whatever the bytes, an
// accepted archive (a ZIP or what lsar lists) holds no name that leaves the
// folder, no link, no entry behind a password and nothing past the limits,
// a bare image listing names a name that leaves the folder only when it
// does, and a damaged short name is one a full listing shows. A made-up listing
// reads back as it was made: every entry with its name, size and kind, and
// the last total of an mdir listing in its grouped digits. Input: one byte
// for the form, then the listing or what its entries are made of.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "launcher/disk_limits.hpp"
#include "platform/text/dos_files.hpp"
#include "launcher/floppy_image.hpp"
#include "launcher/lsar_listing.hpp"
#include "launcher/zip_archive.hpp"

namespace {

constexpr launcher::DiskLimits kLimits{100000, 16};

void CheckAccepted(const std::vector<launcher::ArchiveEntry>& entries) {
  if (!launcher::CheckArchiveEntries(entries, kLimits).Ok()) return;
  fuzz::Expect(entries.size() <= kLimits.maxEntries, "too many entries accepted");
  std::uint64_t bytes = 0;
  for (const launcher::ArchiveEntry& entry : entries) {
    std::string_view name = entry.name;
    if (entry.directory && !name.empty() && name.back() == '/') name.remove_suffix(1);
    fuzz::Expect(platform::NameStaysInside(name), "accepted a name outside: " + fuzz::Shown(entry.name));
    fuzz::Expect(!entry.link && !entry.encrypted, "accepted a link or a password: " + fuzz::Shown(entry.name));
    bytes += entry.size;
  }
  fuzz::Expect(bytes <= kLimits.maxBytes, "accepted too many bytes");
}

void RawListings(std::string_view bytes) {
  if (const auto names = launcher::ParseBareListing(bytes)) {
    fuzz::Expect(names->unsafeName.empty() || !platform::NameStaysInside(names->unsafeName),
                 "a safe name called unsafe: " + fuzz::Shown(names->unsafeName));
  }
  (void)launcher::ParseListedBytes(bytes);
  if (const auto damaged = launcher::DamagedShortName(bytes)) {
    fuzz::Expect(bytes.find(*damaged) != std::string_view::npos, "a damaged name not in the listing");
  }
  if (const auto entries = launcher::ParseZipListing(bytes)) CheckAccepted(*entries);
  if (const auto listing = launcher::ParseLsarListing(bytes)) CheckAccepted(listing->entries);
}

// A name as unzip lists it: any bytes but a line end (unzip shows those as ^J).
std::string ListedName(fuzz::FuzzInput& input) {
  std::string name(input.Bytes(static_cast<std::size_t>(input.Between(1, 24))));
  for (char& c : name) {
    if (c == '\n') c = 'J';
  }
  return name.empty() ? std::string("A") : name;
}

void MadeZipListing(fuzz::FuzzInput& input) {
  static const char* const kPermissions[] = {"-rw-r--r--", "drwxr-xr-x", "lrwxrwxrwx", "-rw-a--", "drwx---"};
  static const char* const kTypes[] = {"tx", "bx", "TX", "BX", "t-", "b-"};
  static const char* const kMethods[] = {"stor", "defN", "shrk", "i4:3", "tokn"};
  std::vector<launcher::ArchiveEntry> made;
  std::string listing = "Archive:  /dev/fd/3\n";
  std::string lines;
  for (int n = input.Between(0, 12); n > 0; --n) {
    const char* permissions = kPermissions[input.Between(0, 4)];
    const char* type = kTypes[input.Between(0, 5)];
    std::uint64_t size = 0;
    for (int i = input.Between(0, 8); i > 0; --i) size = size << 8 | input.Byte();
    size %= 10000000000000000000ull;  // unzip's 19 digits at most
    launcher::ArchiveEntry entry;
    entry.name = ListedName(input);
    entry.size = size;
    entry.directory = permissions[0] == 'd' || entry.name.back() == '/';
    entry.link = permissions[0] == 'l';
    entry.encrypted = type[0] == 'T' || type[0] == 'B';
    std::string sizeText = std::to_string(size);
    if (sizeText.size() < 8) sizeText.insert(0, 8 - sizeText.size(), ' ');
    lines += std::string(permissions) + "  3.0 unx " + sizeText + " " + type + " " + kMethods[input.Between(0, 4)] +
             " 91-Sep-01 12:00 " + entry.name + "\n";
    made.push_back(std::move(entry));
  }
  listing += "Zip file size: 931 bytes, number of entries: " + std::to_string(made.size()) + "\n" + lines;
  listing += std::to_string(made.size()) + " files, 1016 bytes uncompressed, 637 bytes compressed:  37.6%\n";
  const auto read = launcher::ParseZipListing(listing);
  fuzz::Expect(read.has_value(), "a listing refused: " + fuzz::Shown(listing));
  fuzz::Expect(read->size() == made.size(), "entries lost: " + fuzz::Shown(listing));
  for (std::size_t i = 0; i < made.size(); ++i) {
    const launcher::ArchiveEntry& got = (*read)[i];
    const launcher::ArchiveEntry& want = made[i];
    fuzz::Expect(got.name == want.name && got.size == want.size && got.directory == want.directory &&
                     got.link == want.link && got.encrypted == want.encrypted,
                 "entry " + fuzz::Shown(want.name) + " reads as " + fuzz::Shown(got.name));
  }
  CheckAccepted(*read);
}

// Digits grouped by threes with blanks, as mdir writes them: "1 436 672".
std::string Grouped(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

void MadeMdirListing(fuzz::FuzzInput& input) {
  std::string listing = " Volume in drive : has no label\nDirectory for ::/\n\n";
  for (int n = input.Between(0, 6); n > 0; --n) {
    std::string line(input.Bytes(static_cast<std::size_t>(input.Between(0, 60))));
    for (char& c : line) {
      if (c == '\n') c = ' ';
    }
    listing += line + "\n";
  }
  std::uint64_t total = 0;  // up to 2^48: far beyond any disk mdir lists
  for (int i = input.Between(0, 6); i > 0; --i) total = total << 8 | input.Byte();
  const int files = input.Between(0, 3000);
  listing += "       " + std::to_string(files) + (files == 1 ? " file" : " files") + "       " + Grouped(total) +
             " bytes\n";
  if (input.Byte() % 2 == 0) listing += "                          1 436 672 bytes free\n";
  const auto read = launcher::ParseListedBytes(listing);
  fuzz::Expect(read == total, "the total " + std::to_string(total) + " reads as " +
                                  (read ? std::to_string(*read) : std::string("none")) + ": " + fuzz::Shown(listing));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  switch (input.Byte() % 3) {
    case 0: RawListings(input.Rest()); break;
    case 1: MadeZipListing(input); break;
    default: MadeMdirListing(input); break;
  }
  return 0;
}
